# brixtanola.pc (and brixtanola-headless.pc) for pkg-config: a program built
# with plain g++ and `pkg-config --cflags --libs brixtanola`, and brixcc's
# link. The static libraries are listed in the order a linker needs (each
# before the ones it uses), from the targets' own link dependencies; what
# they use of the system's is asked of pkg-config in turn (Requires).

set(BRIX_PC_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/brixtanola.pc.in)

# The system's libraries our layers link: the imported target, its
# pkg-config module and the Debian package that holds its development files.
set(BRIX_SYSTEM_LIBRARIES
  PkgConfig::SDL2 sdl2    libsdl2-dev
  PkgConfig::CHAFA chafa  libchafa-dev
  PNG::PNG        libpng  libpng-dev
  ZLIB::ZLIB      zlib    zlib1g-dev
  X11::X11        x11     libx11-dev)

# Of each imported target of BRIX_SYSTEM_LIBRARIES in `targets`, the field
# `field` (1: its pkg-config module, 2: its Debian package).
function(brix_system_field targets field out)
  set(values "")
  foreach(t ${targets})
    list(FIND BRIX_SYSTEM_LIBRARIES ${t} at)
    math(EXPR at "${at} + ${field}")
    list(GET BRIX_SYSTEM_LIBRARIES ${at} value)
    list(APPEND values ${value})
  endforeach()
  set(${out} ${values} PARENT_SCOPE)
endfunction()

# One target of brix_link_closure's walk, and everything it links, depth
# first; the walk's lists are its caller's (CMake's scopes are dynamic).
function(brix_link_visit t)
  if(t IN_LIST seen)
    return()
  endif()
  list(APPEND seen ${t})
  get_target_property(type ${t} TYPE)
  get_target_property(deps ${t} INTERFACE_LINK_LIBRARIES)
  if(NOT deps)
    set(deps "")
  endif()
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(own ${t} LINK_LIBRARIES)
    if(own)
      list(APPEND deps ${own})
    endif()
  endif()
  foreach(d ${deps})
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" d "${d}")
    if(d MATCHES "^\\$<")
      continue()  # build-tree-only conditions
    endif()
    # By name: an imported target is seen only where it was found.
    if(d MATCHES "::" AND d IN_LIST BRIX_SYSTEM_LIBRARIES)
      list(APPEND systems ${d})
    elseif(d STREQUAL "Threads::Threads")
      list(APPEND flags -pthread)
    elseif(TARGET ${d})
      get_target_property(imported ${d} IMPORTED)
      get_target_property(aliased ${d} ALIASED_TARGET)
      if(imported)
        message(WARNING "brixtanola.pc: ${d} is linked, and pkg-config is not told of it (BRIX_SYSTEM_LIBRARIES)")
      elseif(aliased)
        brix_link_visit(${aliased})
      else()
        brix_link_visit(${d})
      endif()
    elseif(d MATCHES "::")
      message(WARNING "brixtanola.pc: ${d} is linked, and pkg-config is not told of it (BRIX_SYSTEM_LIBRARIES)")
    elseif(d MATCHES "^-" OR IS_ABSOLUTE "${d}")
      list(APPEND flags ${d})
    else()
      list(APPEND flags -l${d})  # a library of the system by its name (dl)
    endif()
  endforeach()
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(name ${t} OUTPUT_NAME)
    if(NOT name)
      set(name ${t})
    endif()
    list(PREPEND order -l${name})
  endif()
  foreach(list seen order systems flags)
    set(${list} ${${list}} PARENT_SCOPE)
  endforeach()
endfunction()

# The layers `target` stands on, each before every layer it uses, and the
# system's libraries they link: imported targets of BRIX_SYSTEM_LIBRARIES
# and plain flags.
function(brix_link_closure target out_libs out_systems out_flags)
  set(seen "")
  set(order "")
  set(systems "")
  set(flags "")
  brix_link_visit(${target})
  list(REMOVE_DUPLICATES systems)
  list(REMOVE_DUPLICATES flags)
  set(${out_libs} ${order} PARENT_SCOPE)
  set(${out_systems} ${systems} PARENT_SCOPE)
  set(${out_flags} ${flags} PARENT_SCOPE)
endfunction()

# A folder of the installed tree as the .pc file names it: under ${prefix}
# (which the file finds from where it is, so that the tree can move: a
# package's root, a scratch folder), or as it stands when it is absolute.
function(brix_pc_folder dir out)
  if(IS_ABSOLUTE "${dir}")
    set(${out} "${dir}" PARENT_SCOPE)
  else()
    set(${out} "\${prefix}/${dir}" PARENT_SCOPE)
  endif()
endfunction()

function(brix_pkg_config_file target file description)
  brix_link_closure(${target} libs systems flags)
  brix_system_field("${systems}" 1 modules)
  list(JOIN libs " " BRIX_PC_LIBS)
  list(JOIN modules ", " BRIX_PC_REQUIRES)
  list(JOIN flags " " BRIX_PC_FLAGS)
  set(BRIX_PC_DESCRIPTION "${description}")
  brix_pc_folder(${CMAKE_INSTALL_LIBDIR} BRIX_PC_LIBDIR)
  brix_pc_folder(${CMAKE_INSTALL_INCLUDEDIR} BRIX_PC_INCLUDEDIR)
  # From lib/pkgconfig (or lib/x86_64-linux-gnu/pkgconfig) up to the prefix.
  file(RELATIVE_PATH BRIX_PC_UP "/p/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/p")
  if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
    file(RELATIVE_PATH BRIX_PC_UP "${CMAKE_INSTALL_LIBDIR}/pkgconfig" "${CMAKE_INSTALL_PREFIX}")
  endif()
  string(REGEX REPLACE "/$" "" BRIX_PC_UP "${BRIX_PC_UP}")
  configure_file(${BRIX_PC_TEMPLATE} ${CMAKE_CURRENT_BINARY_DIR}/${file} @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${file} DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endfunction()
