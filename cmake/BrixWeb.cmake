# brix_web_program(TARGET): in a web build, TARGET (a program on the
# launcher) is built to run under node on the machine's own files (what the
# tests compare with the native build).
function(brix_web_program target)
  target_link_options(${target} PRIVATE -fexceptions -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1
    -sENVIRONMENT=node -sNODERAWFS=1 -sWASM_ASYNC_COMPILATION=0)
endfunction()
