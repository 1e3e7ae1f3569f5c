# The table of layers (see the top CMakeLists.txt) and what is built from it.

set(ORVANE_LAYERS "")

# orvane_layer(<name> <folder under src/> [<layer it needs> ...])
function(orvane_layer name folder)
  if(name IN_LIST ORVANE_LAYERS)
    message(FATAL_ERROR "Layer ${name} is declared twice")
  endif()
  set(closure "")
  foreach(dep IN LISTS ARGN)
    if(NOT dep IN_LIST ORVANE_LAYERS)
      message(FATAL_ERROR "Layer ${name} needs ${dep}, which is not a layer above it in the table")
    endif()
    list(APPEND closure ${ORVANE_CLOSURE_${dep}} ${dep})
  endforeach()
  # The layers it needs, directly or not, in table order.
  set(ordered "")
  foreach(layer IN LISTS ORVANE_LAYERS)
    if(layer IN_LIST closure)
      list(APPEND ordered ${layer})
    endif()
  endforeach()
  set(ORVANE_CLOSURE_${name} ${ordered} PARENT_SCOPE)
  set(ORVANE_DIR_${name} ${folder} PARENT_SCOPE)
  list(APPEND ORVANE_LAYERS ${name})
  set(ORVANE_LAYERS ${ORVANE_LAYERS} PARENT_SCOPE)
endfunction()

# A file whose name ends in _posix or _windows (before .cpp, or before
# _test.cpp) holds what only that system builds; the build takes the files
# of its own system and leaves the others out.
if(WIN32)
  set(ORVANE_OTHER_SYSTEM posix)
else()
  set(ORVANE_OTHER_SYSTEM windows)
endif()

# The files of a layer's folder under `root` (src or tests), less those in
# the folders of other layers inside it and those of the other system.
function(orvane_layer_files layer root out)
  set(dir ${ORVANE_DIR_${layer}})
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${root}/${dir}/*.cpp)
  list(FILTER files EXCLUDE REGEX "_${ORVANE_OTHER_SYSTEM}(_test)?\\.cpp$")
  foreach(other IN LISTS ORVANE_LAYERS)
    set(other_dir ${ORVANE_DIR_${other}})
    string(FIND "${other_dir}/" "${dir}/" at)
    if(NOT other STREQUAL layer AND at EQUAL 0)
      list(FILTER files EXCLUDE REGEX "^${root}/${other_dir}/")
    endif()
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# One precompiled header serves the sources of every layer: the standard
# headers that most of them include, whose parsing took a third of the
# time of a build. It is compiled once, from an empty source that this file
# writes into the build folder. ORVANE_LAYER_PCH=OFF compiles every
# source without it, which shows a source that lacks an #include of its own;
# ORVANE_INCLUDE_CHECK shows that too, at less cost (see
# cmake/include_check.cmake).
option(ORVANE_LAYER_PCH "Compile the sources of the layers with a precompiled header of the standard library" ON)

# ORVANE_LAYER_UNITY compiles the sources of each layer together, as one
# source per layer (CMake's unity build), as the test programs are: each
# source alone parses the same headers again, which the sanitizer build
# and the Windows builds pay most for. test.sh turns it on there; build/
# and build-32/ compile each source alone, so that a source that leans on
# what another one of its layer includes still fails on Linux (and the
# include check of build-win32/ compiles the Windows sources alone). A
# source that defines a name that another source of its layer defines too
# (in an unnamed namespace or as static, which the sources then share) is
# compiled alone: it is listed here. A new clash shows as "redefinition
# of" or "conflicts with a previous declaration" in a file under Unity/ of
# the layer. A source given compile options of its own (the run loop) is
# compiled alone anyway.
option(ORVANE_LAYER_UNITY "Compile the sources of each layer together" OFF)
set(orvane_layer_sources_compiled_alone
  constants/literal_syntax.cpp  # its using-declaration of kNone, which char_table_literals.cpp defines
  driver/menu_commands.cpp      # Japanese(), as main_menu.cpp
  lexer/operand_copies.cpp      # kInlineFieldLimit, as line_split.cpp
)
list(TRANSFORM orvane_layer_sources_compiled_alone PREPEND ${PROJECT_SOURCE_DIR}/src/)
set_source_files_properties(${orvane_layer_sources_compiled_alone} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)

function(orvane_build_layers)
  if(ORVANE_LAYER_PCH)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/layer_pch.cpp CONTENT "")
    add_library(orvane_layer_pch OBJECT ${CMAKE_BINARY_DIR}/layer_pch.cpp)
    target_precompile_headers(orvane_layer_pch PRIVATE
      <algorithm> <array> <atomic> <cstddef> <cstdint> <cstring> <deque> <functional>
      <memory> <optional> <ostream> <string> <string_view> <unordered_map> <vector>)
    target_include_directories(orvane_layer_pch PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(orvane_layer_pch PRIVATE Boost::headers)
    orvane_warnings(orvane_layer_pch)
  endif()
  foreach(layer IN LISTS ORVANE_LAYERS)
    orvane_layer_files(${layer} ${PROJECT_SOURCE_DIR}/src srcs)
    if(srcs)
      add_library(orvane_${layer} OBJECT ${srcs})
      target_include_directories(orvane_${layer} PUBLIC ${PROJECT_SOURCE_DIR}/src)
      target_link_libraries(orvane_${layer} PUBLIC Boost::headers)
      orvane_warnings(orvane_${layer})
      if(ORVANE_LAYER_UNITY)
        set_target_properties(orvane_${layer} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)
      endif()
      if(ORVANE_LAYER_PCH)
        target_precompile_headers(orvane_${layer} REUSE_FROM orvane_layer_pch)
      endif()
    endif()
  endforeach()
endfunction()

# The objects of a layer and of every layer it needs.
function(orvane_objects_for layer out)
  set(objs "")
  foreach(l IN LISTS ORVANE_CLOSURE_${layer} layer)
    if(l STREQUAL "layer")
      set(l ${layer})
    endif()
    if(TARGET orvane_${l})
      list(APPEND objs $<TARGET_OBJECTS:orvane_${l}>)
    endif()
  endforeach()
  set(${out} ${objs} PARENT_SCOPE)
endfunction()
