# A CMake package: find_package(brixtanola) gives brixtanola::brixtanola and
# the layer targets to a program of its own.
include(CMakePackageConfigHelpers)
get_property(targets GLOBAL PROPERTY BRIX_INSTALL_TARGETS)
install(TARGETS ${targets} EXPORT brixtanolaTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(EXPORT brixtanolaTargets NAMESPACE brixtanola::
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/brixtanola)
configure_package_config_file(cmake/brixtanolaConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/brixtanolaConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/brixtanola)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/brixtanolaConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/brixtanolaConfig.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/brixtanolaConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/brixtanola)

include(${PROJECT_SOURCE_DIR}/cmake/PkgConfigFile.cmake)
brix_pkg_config_file(brix_all brixtanola.pc
  "Text and graphics user-interface objects for programs written as for DOS, on an emulated PC")
brix_pkg_config_file(brix_all_headless brixtanola-headless.pc
  "The Brixtanola library with the headless host alone (no SDL2, no libchafa)")
