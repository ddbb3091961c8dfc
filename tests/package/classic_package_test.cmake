# Installs the library into a scratch prefix, builds the classic examples
# against it with brix_add_dos_program and with brixcc, each as C and as
# C++, runs every build headless with its script, and compares what its
# screens showed with the snapshots kept beside the examples
# (BRIX_UPDATE_SNAPSHOTS=1 in the environment takes them afresh).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(examples ${SOURCE}/examples/classic)
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${rc}):\n${out}\n${err}")
  endif()
  set(last_out "${out}" PARENT_SCOPE)
endfunction()

run(${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/prefix)
run(${CMAKE_COMMAND} -S ${examples} -B ${WORK}/cmake -DCMAKE_PREFIX_PATH=${WORK}/prefix
    "-DCMAKE_C_FLAGS=${CXX_FLAGS}" "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}")
run(${CMAKE_COMMAND} --build ${WORK}/cmake -j 4)

# brixcc's help is its own words alone, and it tells its version.
run(${WORK}/prefix/bin/brixcc --help)
if(NOT last_out MATCHES "^brixcc: builds a classic DOS program" OR last_out MATCHES "set -e")
  message(FATAL_ERROR "brixcc --help said:\n${last_out}")
endif()
run(${WORK}/prefix/bin/brixcc --version)
if(NOT last_out MATCHES "^brixcc [0-9]+\\.[0-9]+\\.[0-9]+ ")
  message(FATAL_ERROR "brixcc --version said: ${last_out}")
endif()

separate_arguments(flags UNIX_COMMAND "${CXX_FLAGS}")
file(MAKE_DIRECTORY ${WORK}/brixcc)
set(programs textdemo titles ticker)
foreach(p ${programs})
  run(${WORK}/prefix/bin/brixcc ${flags} ${examples}/${p}.c -o ${WORK}/brixcc/${p})
  configure_file(${examples}/${p}.c ${WORK}/brixcc/${p}.cpp COPYONLY)
  run(${WORK}/prefix/bin/brixcc ${flags} ${WORK}/brixcc/${p}.cpp -o ${WORK}/brixcc/${p}_cpp)
endforeach()

# What each program writes on the host's standard output at its end.
set(said_textdemo "TEXTDEMO done: 3 characters in the name.\nPress a key.\n")
set(said_titles "TITLES done. Press a key.\n")
set(said_ticker "TICKER done after 91 ticks. Press a key.\n")
set(snaps_textdemo textdemo.txt textdemo.png)
set(snaps_titles titles.png)
set(snaps_ticker ticker.txt ticker.png)

foreach(build cmake brixcc)
  foreach(p ${programs})
    foreach(variant ${p} ${p}_cpp)
      set(dir ${WORK}/snaps/${build}-${variant})
      file(MAKE_DIRECTORY ${dir})
      run(${WORK}/${build}/${variant} --script=${examples}/scripts/${p}.txt --snap-dir=${dir})
      if(NOT last_out STREQUAL said_${p})
        message(FATAL_ERROR "${build} ${variant} said '${last_out}', not '${said_${p}}'")
      endif()
      foreach(snap ${snaps_${p}})
        set(want ${examples}/snapshots/${snap})
        if(DEFINED ENV{BRIX_UPDATE_SNAPSHOTS})
          file(COPY_FILE ${dir}/${snap} ${want})
        elseif(snap MATCHES "[.]png$")
          run(${COMPARE} ${want} ${dir}/${snap})
        else()
          run(${CMAKE_COMMAND} -E compare_files ${want} ${dir}/${snap})
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()
# The programs of tests/classic that show what the pre-pass takes (old for
# scope, include names in any case, CTRL-Z, main's end, inline assembly),
# built with brixcc from their own folder's headers (-I) and run.
set(programs_dir ${SOURCE}/tests/classic/programs)
foreach(source inlineasm.c dosnames.c mainend.c oldscope.cpp)
  get_filename_component(p ${source} NAME_WE)
  run(${WORK}/prefix/bin/brixcc ${flags} -I${programs_dir} ${programs_dir}/${source} -o ${WORK}/brixcc/${p}_pre)
  run(${WORK}/brixcc/${p}_pre --script=${programs_dir}/${p}.script)
  file(READ ${programs_dir}/${p}.expected want)
  if(NOT last_out STREQUAL want)
    message(FATAL_ERROR "brixcc ${p} said '${last_out}', not '${want}'")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
