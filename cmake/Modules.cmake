# brimfrost_glob_sources(<var> <dir>...): every .cpp below the given folders.
# Globbing lets a new file join its module without editing the build.
function(brimfrost_glob_sources var)
  set(result)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND result ${found})
  endforeach()
  set(${var} ${result} PARENT_SCOPE)
endfunction()

# brimfrost_library(<name> DIRS <dir>...): a static library of every .cpp below the folders.
# A folder that holds no source yet still gives a library, so the tree configures at every step.
function(brimfrost_library name)
  cmake_parse_arguments(ARG "" "" "DIRS" ${ARGN})
  brimfrost_glob_sources(sources ${ARG_DIRS})
  if(NOT sources)
    set(empty "${CMAKE_BINARY_DIR}/empty/${name}.cpp")
    file(WRITE "${empty}" "")
    set(sources "${empty}")
  endif()
  add_library(${name} STATIC ${sources})
endfunction()
