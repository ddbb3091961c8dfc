# brix_layer(NAME DEPS...): one static library per folder of src/, built from
# every .cpp in it, exported as brixtanola::NAME.
#
# The headers at the top of the folder are what a program includes; they are
# installed. Headers only the layer itself needs live in internal/<folder>/
# (src/pc/internal/pc/machine.h, still included as "pc/machine.h"): that folder
# is on the include path of the layer, of the layers that name it after SEES,
# and of the tests, benchmarks and fuzzers (brix_internals), and is never
# installed.
#
#   SEES pc bgi ...      the layers whose internal headers this one includes
#                        (and whoever sees this one's sees those too)
#   NO_PUBLIC_HEADERS    a layer that no program includes: install no header
#   PUBLIC_HEADERS a.h   install only these of the folder's headers
function(brix_layer name)
  cmake_parse_arguments(L "NO_PUBLIC_HEADERS" "DIR" "DEPS;PRIVATE_DEPS;SEES;PUBLIC_HEADERS" ${ARGN})
  if(NOT L_DIR)
    set(L_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/src ${L_DIR})
  file(GLOB srcs CONFIGURE_DEPENDS ${L_DIR}/*.cpp)
  file(GLOB hdrs CONFIGURE_DEPENDS ${L_DIR}/*.h)
  file(GLOB internal_hdrs CONFIGURE_DEPENDS ${L_DIR}/internal/${rel}/*.h)

  add_library(brix_${name}_internal INTERFACE)
  if(internal_hdrs)
    target_include_directories(brix_${name}_internal INTERFACE ${L_DIR}/internal)
  endif()
  set_property(GLOBAL APPEND PROPERTY BRIX_INTERNAL_TARGETS brix_${name}_internal)

  if(srcs)
    add_library(brix_${name} STATIC ${srcs} ${hdrs} ${internal_hdrs})
    set_target_properties(brix_${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    set(scope PUBLIC)
    target_link_libraries(brix_${name} PRIVATE ${L_PRIVATE_DEPS} $<BUILD_INTERFACE:brix_${name}_internal>)
    foreach(seen ${L_SEES})
      target_link_libraries(brix_${name} PRIVATE $<BUILD_INTERFACE:brix_${seen}_internal>)
      # This layer's internal headers may include those it sees.
      target_link_libraries(brix_${name}_internal INTERFACE brix_${seen}_internal)
    endforeach()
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
  if(L_PUBLIC_HEADERS)
    list(TRANSFORM L_PUBLIC_HEADERS PREPEND ${L_DIR}/)
    set(hdrs ${L_PUBLIC_HEADERS})
  elseif(L_NO_PUBLIC_HEADERS)
    set(hdrs)
  endif()
  if(hdrs)
    install(FILES ${hdrs} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/brixtanola/${rel})
  endif()
  set_property(GLOBAL APPEND PROPERTY BRIX_INSTALL_TARGETS brix_${name})
endfunction()

# brix_sees(TARGET LAYER...): TARGET, not a layer of its own, includes the
# internal headers of these layers.
function(brix_sees target)
  foreach(seen ${ARGN})
    target_link_libraries(${target} PRIVATE $<BUILD_INTERFACE:brix_${seen}_internal>)
  endforeach()
endfunction()
