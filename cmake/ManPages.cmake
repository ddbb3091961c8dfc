# A manual page for each program, made at build time by help2man from the
# program's own --help and --version and the words of docs/man/NAME.h2m.
if(BRIX_NATIVE_BUILD)
  return()  # a cross build's programs do not run here; the native build has the pages
endif()
find_program(HELP2MAN help2man)
if(NOT HELP2MAN)
  message(STATUS "No manual pages: help2man is not installed (scripts/setup installs it)")
  return()
endif()
set(man_dir ${PROJECT_BINARY_DIR}/man)
file(MAKE_DIRECTORY ${man_dir})
set(man_pages "")
# brix_man_page(NAME PROGRAM COMPONENT): NAME.1 from PROGRAM (a target or a file).
function(brix_man_page name program component)
  set(page ${man_dir}/${name}.1)
  set(words ${PROJECT_SOURCE_DIR}/docs/man/${name}.h2m)
  if(TARGET ${program})
    set(run $<TARGET_FILE:${program}>)
  else()
    set(run ${program})
  endif()
  add_custom_command(OUTPUT ${page}
    COMMAND ${HELP2MAN} --no-info --no-discard-stderr --include=${words} --output=${page} ${run}
    DEPENDS ${program} ${words}
    COMMENT "Manual page ${name}(1)" VERBATIM)
  install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT ${component})
  set_property(GLOBAL APPEND PROPERTY BRIX_MAN_PAGES ${page})
endfunction()
foreach(program brixdemo brixtour kelvorad brx-img)
  if(TARGET ${program})
    brix_man_page(${program} ${program} programs)
  endif()
endforeach()
if(EXISTS ${PROJECT_BINARY_DIR}/src/tools/brixcc/brixcc)
  brix_man_page(brixcc ${PROJECT_BINARY_DIR}/src/tools/brixcc/brixcc dev)
endif()
get_property(pages GLOBAL PROPERTY BRIX_MAN_PAGES)
add_custom_target(man_pages ALL DEPENDS ${pages})
