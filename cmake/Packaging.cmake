# Debian packages by CPack (`cpack -G DEB` in the build folder):
#   brixtanola         the programs, the demo's pictures, their manual pages
#                      and documents;
#   libbrixtanola-dev  the library, its headers, brixcc, the CMake package and
#                      the pkg-config files.
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/docs/command-line.md
  ${PROJECT_SOURCE_DIR}/docs/kelvorad.md ${PROJECT_SOURCE_DIR}/docs/brx-img.md
  DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT programs)
install(FILES ${PROJECT_SOURCE_DIR}/docs/writing-programs.md ${PROJECT_SOURCE_DIR}/docs/graphics-library.md
  ${PROJECT_SOURCE_DIR}/docs/classic-programs.md ${PROJECT_SOURCE_DIR}/docs/scripts.md
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/libbrixtanola-dev COMPONENT dev)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brixtanola)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Brixtanola")
set(CPACK_PACKAGE_CONTACT "Brixtanola maintainers <maintainers@brixtanola.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL programs dev)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_NAME brixtanola)
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_SECTION games)
set(CPACK_COMPONENT_PROGRAMS_DESCRIPTION
  "Demonstration and tools of the Brixtanola library on an emulated PC
brixdemo, the self-running demonstration of text and graphics user-interface
objects for programs written as for DOS on the IBM PC; brixtour; kelvorad,
the icon editor; brx-img, image files to and from PNG pictures.")
set(CPACK_DEBIAN_DEV_PACKAGE_NAME libbrixtanola-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
# A program built against it links what the library links of the system's
# (PkgConfigFile.cmake, included before this file, knows which that is).
brix_link_closure(brix_all libs systems flags)
brix_system_field("${systems}" 2 packages)
list(JOIN packages ", " packages)
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "g++, pkg-config, ${packages}")
set(CPACK_COMPONENT_DEV_DESCRIPTION
  "Brixtanola library for programs written as for DOS, on an emulated PC
Text and graphics user-interface objects, the emulated PC and its hosts (a
window, a terminal, headless), as static libraries with their headers; a
CMake package, pkg-config files (brixtanola, brixtanola-headless) and brixcc
for classic DOS programs in C and C++.")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
include(CPack)
