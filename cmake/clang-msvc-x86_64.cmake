# Builds pfdlayout.dll for 64-bit Windows with the Microsoft C++ ABI
# (Microsoft name decoration and class layout), so that hosts compiled with
# Visual C++ or clang-cl link it through pfdlayout.lib.  Made on Debian without
# any Microsoft download:
#
#   cmake -S . -B build-msvc -G Ninja -DCMAKE_BUILD_TYPE=Release \
#         -DCMAKE_TOOLCHAIN_FILE=cmake/clang-msvc-x86_64.cmake
#
# clang compiles for the x86_64-pc-windows-msvc target against mingw-w64's C
# and C++ headers (headers only: the library uses nothing of the C++ runtime
# but operator new and delete), and lld-link links the DLL against the
# Universal C Runtime through mingw-w64's import library.  What the Visual C++
# runtime would bring besides (operator new and delete, the stack probe, a
# few maths forwarders) comes from msvc/PfdMsvcRuntime.cpp.  Debian packages:
# clang, lld, mingw-w64-x86-64-dev and g++-mingw-w64-x86-64-posix (the C++
# headers).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(PFD_MSVC_ABI ON)
set(PFD_MINGW_ROOT /usr/x86_64-w64-mingw32)
file(GLOB PFD_MINGW_GCC_DIRS LIST_DIRECTORIES true /usr/lib/gcc/x86_64-w64-mingw32/*-posix)
list(SORT PFD_MINGW_GCC_DIRS COMPARE NATURAL ORDER DESCENDING)
list(GET PFD_MINGW_GCC_DIRS 0 PFD_MINGW_GCC_DIR)

set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_CXX_COMPILER_TARGET x86_64-pc-windows-msvc)
set(CMAKE_LINKER lld-link)
# A function-local static is initialised on first use without the Visual C++
# runtime's thread-safe guard: the library is called from one thread at a
# time, as its interface requires.
set(CMAKE_CXX_FLAGS_INIT
    "-fms-compatibility-version=19.29 -fgnuc-version=4.2.1 -fno-exceptions -fno-rtti -fno-threadsafe-statics -nostdinc++ \
-isystem ${PFD_MINGW_GCC_DIR}/include/c++ -isystem ${PFD_MINGW_GCC_DIR}/include/c++/x86_64-w64-mingw32 \
-isystem ${PFD_MINGW_ROOT}/include -D__STRICT_ANSI__")
# No runtime start-up code and no default libraries: the DLL has no entry
# point, a program names its own.
# (The compile flags reach the link line too, where the header flags are
# unused.)
set(PFD_MSVC_LINK_FLAGS "-fuse-ld=lld-link -nostdlib -Wl,/nodefaultlib -Wno-unused-command-line-argument")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "${PFD_MSVC_LINK_FLAGS} -Wl,/noentry")
set(CMAKE_EXE_LINKER_FLAGS_INIT "${PFD_MSVC_LINK_FLAGS} -Wl,/subsystem:console")
set(PFD_MSVC_SYSTEM_LIBS ${PFD_MINGW_ROOT}/lib/libucrt.a ${PFD_MINGW_ROOT}/lib/libkernel32.a)
# Compiler checks compile without linking: there is no runtime to link a test
# program against.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

set(CMAKE_FIND_ROOT_PATH ${PFD_MINGW_ROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
