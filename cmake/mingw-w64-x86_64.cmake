# Cross-builds the library for 64-bit Windows with Debian's mingw-w64 compiler
# (package g++-mingw-w64-x86-64-posix) and runs the results under wine:
#
#   cmake -S . -B build-windows -G Ninja \
#         -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
#
# The C and C++ runtimes are linked statically, so a host needs nothing but
# pfdlayout.dll beside its own program.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(PFD_MINGW_PREFIX x86_64-w64-mingw32)
# The posix threading flavour: its libstdc++ has the whole of <thread> and
# <mutex>, which the win32 flavour of this compiler lacks.
set(CMAKE_C_COMPILER ${PFD_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PFD_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${PFD_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${PFD_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# CTest runs the Windows programs it is given through wine.
find_program(PFD_WINE NAMES wine wine64)
if(PFD_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PFD_WINE})
endif()
