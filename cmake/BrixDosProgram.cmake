# brix_add_dos_program(NAME SOURCES...): a classic DOS program built from its
# own unchanged C or C++ sources. The classic headers (graphics.h, conio.h,
# dos.h, bios.h, alloc.h, mem.h, process.h) are on its path, brix_classic.h
# comes before its first line, and its main runs on the emulated PC with the
# launcher's command line (--host, --script, ...).
function(brix_add_dos_program name)
  if(NOT ARGN)
    message(FATAL_ERROR "brix_add_dos_program(${name}): no sources")
  endif()
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE brixtanola::classic_main)
  target_compile_options(${name} PRIVATE
    "SHELL:-include brix_classic.h"
    # A program's own y1 or index is its own, whatever the compiler knows
    # of functions of those names.
    -fno-builtin-index -fno-builtin-rindex -fno-builtin-j0 -fno-builtin-j1 -fno-builtin-jn
    -fno-builtin-y0 -fno-builtin-y1 -fno-builtin-yn
    # C of the period: one definition of a global may stand in several
    # files; the PC's ending of a run passes through its frames; exit()
    # called with no argument and no stdlib.h is a call as any other.
    $<$<COMPILE_LANGUAGE:C>:-fcommon -fexceptions -fno-builtin-exit>
    # C++ of the period: what compilers then let pass is a warning; its
    # casts and shadowed names are its own style, not faults.
    $<$<COMPILE_LANGUAGE:CXX>:-fpermissive -Wno-write-strings -Wno-narrowing -Wno-volatile -Wno-old-style-cast -Wno-shadow>)
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
  # A void main() ends with exit code 0: its source is marked.
  foreach(source ${ARGN})
    get_filename_component(path ${source} ABSOLUTE)
    if(EXISTS ${path})
      file(READ ${path} text)
      if(text MATCHES "void[ \t\r\n]+(far[ \t\r\n]+)?main[ \t\r\n]*\\(")
        set_property(SOURCE ${source} TARGET_DIRECTORY ${name} APPEND PROPERTY COMPILE_DEFINITIONS BRIX_VOID_MAIN)
      endif()
    endif()
  endforeach()
endfunction()
