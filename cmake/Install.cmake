# What `cmake --install` puts where, the CMake package that find_package reads,
# the pkg-config file, and the Debian package that `cpack -G DEB` makes.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(PFD_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/pfdlayout)

# The library and the public headers, in an include folder of their own: a
# host compiles with -I<prefix>/include/pfdlayout and #include "PfdLayout.h".
install(TARGETS pfdlayout EXPORT pfdlayoutTargets
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
# PFD_PUBLIC_HEADERS (CMakeLists.txt) names them; internal/ is not installed.
install(FILES ${PFD_PUBLIC_HEADERS} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/pfdlayout)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# find_package(pfdlayout 0.1 CONFIG): the imported target pfdlayout::pfdlayout.
# A 0.x release promises its binary interface to its own minor version only.
install(EXPORT pfdlayoutTargets NAMESPACE pfdlayout:: DESTINATION ${PFD_CMAKE_DIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/pfdlayoutConfig.cmake.in
  ${PROJECT_BINARY_DIR}/pfdlayoutConfig.cmake INSTALL_DESTINATION ${PFD_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/pfdlayoutConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/pfdlayoutConfig.cmake ${PROJECT_BINARY_DIR}/pfdlayoutConfigVersion.cmake
  DESTINATION ${PFD_CMAKE_DIR})

# pkg-config, relocatable: the prefix is found from the file's own place, so
# an install into any prefix (cmake --install --prefix) finds its library.
file(RELATIVE_PATH PFD_PC_TO_PREFIX ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" PFD_PC_TO_PREFIX "${PFD_PC_TO_PREFIX}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/pfdlayout.pc.in ${PROJECT_BINARY_DIR}/pfdlayout.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/pfdlayout.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# cpack -G DEB: library, headers and (when built) the tool in one package;
# dpkg-shlibdeps finds what it depends on.
set(CPACK_PACKAGE_NAME pfdlayout)
set(CPACK_PACKAGE_VENDOR pfdlayout)
set(CPACK_PACKAGE_CONTACT "pfdlayout developers <pfdlayout@invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Layout library for process flow diagrams")
set(CPACK_PACKAGE_DESCRIPTION
    "Holds a flowsheet's geometry (groups, blocks, ports, streams), places blocks in the free slot nearest to a wished position, routes streams as orthogonal polylines and answers geometric questions.")
set(CPACK_DEBIAN_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
include(CPack)
