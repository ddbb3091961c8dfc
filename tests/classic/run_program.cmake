# Runs PROGRAM headless with SCRIPT; its exit code must be CODE and, when
# EXPECTED names a file, its standard output that file's text.
execute_process(COMMAND ${PROGRAM} --script=${SCRIPT} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL CODE)
  message(FATAL_ERROR "${PROGRAM} ended with ${rc}, not ${CODE}:\n${out}\n${err}")
endif()
if(EXPECTED)
  file(READ ${EXPECTED} want)
  if(NOT out STREQUAL want)
    message(FATAL_ERROR "${PROGRAM} printed:\n${out}\nnot:\n${want}")
  endif()
endif()
