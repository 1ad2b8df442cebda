# Test support for cross builds (included from tests/CMakeLists.txt).
#
# The host's GoogleTest libraries are of no use to a cross build, so the
# framework is compiled for the target from the sources Debian's libgtest-dev
# ships.  Test discovery would have to run target programs during the build;
# instead each test program is one CTest test, run through
# CMAKE_CROSSCOMPILING_EMULATOR (wine for the Windows toolchain).

set(PFD_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources to build for the target")
if(NOT EXISTS ${PFD_GTEST_SOURCE_DIR}/CMakeLists.txt)
  message(FATAL_ERROR "No GoogleTest sources in ${PFD_GTEST_SOURCE_DIR} (Debian package libgtest-dev)")
endif()

set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)

# Our warning set with -Werror is for our code; the framework keeps its own.
get_directory_property(pfd_saved_compile_options COMPILE_OPTIONS)
set_directory_properties(PROPERTIES COMPILE_OPTIONS "")
add_subdirectory(${PFD_GTEST_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
set_directory_properties(PROPERTIES COMPILE_OPTIONS "${pfd_saved_compile_options}")

# Stands in for GoogleTest's gtest_discover_tests: the whole program is one
# test, and the program's own output names the case that failed.
function(gtest_discover_tests target)
  add_test(NAME ${target} COMMAND ${target})
endfunction()
