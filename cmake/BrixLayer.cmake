# brix_layer(NAME DEPS...): one static library per folder of src/, built from
# every .cpp in it, exported as brixtanola::NAME.
function(brix_layer name)
  cmake_parse_arguments(L "" "DIR" "DEPS;PRIVATE_DEPS" ${ARGN})
  if(NOT L_DIR)
    set(L_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${L_DIR}/*.cpp)
  file(GLOB hdrs CONFIGURE_DEPENDS ${L_DIR}/*.h)
  if(srcs)
    add_library(brix_${name} STATIC ${srcs} ${hdrs})
    set_target_properties(brix_${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    set(scope PUBLIC)
    target_link_libraries(brix_${name} PRIVATE ${L_PRIVATE_DEPS})
  else()
    # A folder with headers only (or nothing yet).
    add_library(brix_${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  add_library(brixtanola::${name} ALIAS brix_${name})
  set_target_properties(brix_${name} PROPERTIES EXPORT_NAME ${name})
  target_include_directories(brix_${name} ${scope}
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/src>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/brixtanola>)
  target_link_libraries(brix_${name} ${scope} ${L_DEPS})
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/src ${L_DIR})
  install(FILES ${hdrs} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/brixtanola/${rel})
  set_property(GLOBAL APPEND PROPERTY BRIX_INSTALL_TARGETS brix_${name})
endfunction()
