# brix_add_dos_program(NAME SOURCES...): a classic DOS program built from its
# own unchanged C or C++ sources. The classic headers (graphics.h, conio.h,
# dos.h, bios.h, alloc.h, mem.h, process.h) are on its path, brix_classic.h
# comes before its first line, and its main runs on the emulated PC with the
# launcher's command line (--host, --script, ...).

# What a classic source is compiled with, by brix_add_dos_program and by
# brixcc (src/tools/brixcc), beyond the classic headers: the options of
# both languages, of C and of C++.
function(brix_classic_options out_both out_c out_cxx)
  # A program's own y1 or index is its own, whatever the compiler knows of
  # functions of those names.
  set(both "-include brix_classic.h")  # one option, its two words together
  foreach(own index rindex j0 j1 jn y0 y1 yn)
    list(APPEND both -fno-builtin-${own})
  endforeach()
  set(${out_both} ${both} PARENT_SCOPE)
  # C of the period: one definition of a global may stand in several files;
  # the PC's ending of a run passes through its frames; exit() called with
  # no argument and no stdlib.h is a call as any other.
  set(${out_c} -fcommon -fexceptions -fno-builtin-exit PARENT_SCOPE)
  # C++ of the period: what compilers then let pass is a warning (the one
  # of `v++` on a volatile is named otherwise by clang).
  set(volatile -Wno-volatile)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    set(volatile -Wno-deprecated-volatile)
  endif()
  set(${out_cxx} -fpermissive -Wno-write-strings -Wno-narrowing ${volatile} PARENT_SCOPE)
endfunction()

function(brix_add_dos_program name)
  if(NOT ARGN)
    message(FATAL_ERROR "brix_add_dos_program(${name}): no sources")
  endif()
  # Each source goes through the pre-pass first (brix-dos-source: old for
  # scope, include names in any case, CTRL-Z, main's end), into a file of
  # the build's whose messages name the source and its lines.
  if(TARGET brix-dos-source)
    set(pre_pass brix-dos-source)  # in the library's own build
  else()
    set(pre_pass brixtanola::dos_source)
  endif()
  set(built)
  set(folders)
  file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/brix_dos/${name})
  set(i 0)
  foreach(source ${ARGN})
    get_filename_component(path ${source} ABSOLUTE)
    get_filename_component(file ${source} NAME_WE)
    get_filename_component(ext ${source} LAST_EXT)
    get_filename_component(folder ${path} DIRECTORY)
    string(TOLOWER "${ext}" ext)
    if(ext STREQUAL ".c")
      set(language --c)
    else()
      set(language --c++)
    endif()
    set(out ${CMAKE_CURRENT_BINARY_DIR}/brix_dos/${name}/${i}-${file}${ext})
    # Quoted include names are looked for beside the source, then in the
    # program's own include folders.
    set(folders_given $<TARGET_PROPERTY:${name},INCLUDE_DIRECTORIES>)
    add_custom_command(OUTPUT ${out}
      COMMAND ${pre_pass} ${language} "$<$<BOOL:${folders_given}>:-I$<JOIN:${folders_given},;-I>>"
              ${path} ${out} --depfile=${out}.d
      DEPENDS ${path} ${pre_pass}
      DEPFILE ${out}.d
      COMMAND_EXPAND_LISTS
      COMMENT "Classic source ${source}")
    list(APPEND built ${out})
    list(APPEND folders ${folder})
    math(EXPR i "${i} + 1")
  endforeach()
  list(REMOVE_DUPLICATES folders)
  add_executable(${name} ${built})
  target_link_libraries(${name} PRIVATE brixtanola::classic_main)
  foreach(folder ${folders})
    # What the pre-pass left to the compiler is found beside the source.
    target_compile_options(${name} PRIVATE "SHELL:-iquote ${folder}")
  endforeach()
  brix_classic_options(both c cxx)
  list(TRANSFORM both PREPEND "SHELL:")
  target_compile_options(${name} PRIVATE ${both} "$<$<COMPILE_LANGUAGE:C>:${c}>"
    # Its casts and shadowed names are its own style, not faults (for the
    # warnings this library's own build turns on).
    "$<$<COMPILE_LANGUAGE:CXX>:${cxx};-Wno-old-style-cast;-Wno-shadow>")
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
endfunction()
