# The installed tree holds what a program includes and nothing else: every
# header under include/brixtanola is reached from brixtanola.h (or is one of
# the classic headers), each compiles against the installed tree alone, and
# none of the internal headers of a layer is there.
cmake_policy(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${rc}):\n${out}\n${err}")
  endif()
  set(last_out "${out}" PARENT_SCOPE)
endfunction()
run(${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/prefix)
set(include ${WORK}/prefix/include/brixtanola)

# What a program of the library reaches, with the installed tree alone on
# its include path (a public header that needs an internal one fails here).
file(WRITE ${WORK}/program.cpp "#include \"brixtanola.h\"\n")
run(${CXX} -std=c++20 -I${include} -MM ${WORK}/program.cpp)
string(REGEX MATCHALL "${include}/[^ \\\\\n]+\\.h" reached "${last_out}")

file(GLOB_RECURSE installed RELATIVE ${include} ${include}/*.h)
set(classic_program "")
foreach(header ${installed})
  if(header MATCHES "^classic/")
    string(REGEX REPLACE "^classic/" "" name "${header}")
    string(APPEND classic_program "#include <${name}>\n")
  elseif(NOT "${include}/${header}" IN_LIST reached)
    message(SEND_ERROR "installed but no program reaches it through brixtanola.h: ${header}")
  endif()
endforeach()
file(WRITE ${WORK}/classic.cpp "${classic_program}")
run(${CXX} -std=c++20 -I${include}/classic -fsyntax-only ${WORK}/classic.cpp)

file(GLOB_RECURSE internal_headers RELATIVE ${SOURCE}/src ${SOURCE}/src/*/internal/*.h
     ${SOURCE}/src/*/*/internal/*.h)
foreach(header ${internal_headers})
  string(REGEX REPLACE "^.*/internal/" "" spelling "${header}")
  if(EXISTS ${include}/${spelling})
    message(SEND_ERROR "an internal header is installed: ${spelling} (from src/${header})")
  endif()
endforeach()
if(NOT installed MATCHES "runtime/dos.h" OR NOT installed MATCHES "classic/graphics.h")
  message(SEND_ERROR "the public headers are not installed: ${installed}")
endif()
file(REMOVE_RECURSE ${WORK})
