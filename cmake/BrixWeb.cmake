# The web build's programs. brix_web_program(TARGET [NODE_ONLY] [DATA DIR] [TITLE TEXT]):
# TARGET (a program on the launcher, or a classic program of
# brix_add_dos_program) is built to run under node on the machine's own files
# (what the tests compare with the native build), and, unless NODE_ONLY,
# TARGET_page is its page in site/: TARGET.html, .js, .wasm and, with DATA,
# .data (the folder preloaded as the emulated drive).
set(BRIX_WEB_SITE ${PROJECT_BINARY_DIR}/site)
set(brix_web_common -fexceptions -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)

function(brix_web_program target)
  cmake_parse_arguments(W "NODE_ONLY" "DATA;TITLE" "" ${ARGN})
  target_link_options(${target} PRIVATE ${brix_web_common} -sENVIRONMENT=node -sNODERAWFS=1
    -sWASM_ASYNC_COMPILATION=0)
  if(W_NODE_ONLY)
    return()
  endif()

  # The program's own objects, compiled once, linked again for the page.
  get_target_property(libraries ${target} LINK_LIBRARIES)
  set(page ${target}_page)
  add_executable(${page} $<TARGET_OBJECTS:${target}>)
  target_link_libraries(${page} PRIVATE ${libraries})
  add_dependencies(${page} ${target})
  set_target_properties(${page} PROPERTIES OUTPUT_NAME ${target} SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${BRIX_WEB_SITE}
    LINKER_LANGUAGE CXX)
  # The program blocks (getch, delay) where the page host gives the browser
  # its turn: Asyncify unwinds it there and winds it back.
  target_link_options(${page} PRIVATE ${brix_web_common} -sENVIRONMENT=web -sASYNCIFY -sASYNCIFY_STACK_SIZE=131072
    "-sASYNCIFY_IMPORTS=['brix_page_wait','brix_page_yield']" -sFORCE_FILESYSTEM=1
    "-sEXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency']")
  if(W_DATA)
    target_link_options(${page} PRIVATE "SHELL:--preload-file ${W_DATA}@/drive")
    set_property(TARGET ${page} APPEND PROPERTY LINK_DEPENDS ${W_DATA})
  endif()
  set(PAGE_PROGRAM ${target})
  set(PAGE_TITLE ${W_TITLE})
  configure_file(${BRIX_WEB_PAGE_DIR}/site/page.html.in ${BRIX_WEB_SITE}/${target}.html @ONLY)
  set_property(GLOBAL APPEND PROPERTY BRIX_WEB_INDEX "<li><a href=\"${target}.html\">${target}</a>: ${W_TITLE}</li>")
endfunction()

# The site's own files and its index of every page: after the last program.
function(brix_web_site)
  foreach(file brix_page.js brix_page.css)
    configure_file(${BRIX_WEB_PAGE_DIR}/site/${file} ${BRIX_WEB_SITE}/${file} COPYONLY)
  endforeach()
  get_property(entries GLOBAL PROPERTY BRIX_WEB_INDEX)
  list(JOIN entries "\n" INDEX_ENTRIES)
  configure_file(${BRIX_WEB_PAGE_DIR}/site/index.html.in ${BRIX_WEB_SITE}/index.html @ONLY)
endfunction()
