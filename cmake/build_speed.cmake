# What keeps the build fast. None of it changes what the programs do.

# Line tables are enough for backtraces, sanitizer reports and profiles;
# full debug info would cost a third more compile time in every build.
option(QUARNEL_FULL_DEBUG_INFO "Full debug info in RelWithDebInfo builds (variables and types, for a debugger)" OFF)
if(NOT QUARNEL_FULL_DEBUG_INFO)
  add_compile_options($<$<CONFIG:RelWithDebInfo>:-g1>)
endif()

# lld links each of the dozen programs in a second, where the default linker
# takes several and far more memory.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld QUARNEL_HAS_LLD)
if(QUARNEL_HAS_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# ccache, where it is installed, makes rebuilding unchanged sources nearly
# free. It takes precompiled headers only when told to overlook their
# defines and times, and clang's only without a timestamp inside.
find_program(QUARNEL_CCACHE ccache)
if(QUARNEL_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros ${QUARNEL_CCACHE})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
  endif()
endif()

# The headers nearly every file parses, compiled once per target. CLI11 is
# left out: its header defines objects that every file including it builds.
set(QUARNEL_PRECOMPILED_HEADERS
  <algorithm> <cmath> <cstdint> <filesystem> <functional> <map> <memory> <optional>
  <string> <string_view> <unordered_map> <variant> <vector>
  "${CMAKE_SOURCE_DIR}/engine/core/world.h"
  "${CMAKE_SOURCE_DIR}/engine/core/registration.h")

function(quarnel_precompile_headers target)
  target_precompile_headers(${target} PRIVATE ${QUARNEL_PRECOMPILED_HEADERS} ${ARGN})
endfunction()

# A test program's files are compiled together, eight to a unit, so the
# headers and templates they share are compiled once per unit: names at file
# scope must differ between the files of one program, as within one file.
function(quarnel_test_program target)
  quarnel_precompile_headers(${target} <gtest/gtest.h>)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ warns of a fixture in an anonymous namespace whenever its file is
    # included in another, which is every file of such a unit.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# The subcommands' files each parse CLI11, whose header alone costs several
# seconds a file (more under the sanitizers): they are compiled as one unit,
# the other files of the target one by one as before. Names at file scope
# must differ between the subcommands' files.
function(quarnel_compile_subcommands_together target)
  get_target_property(sources ${target} SOURCES)
  foreach(source ${sources})
    file(STRINGS ${source} uses_cli REGEX "#include \"app/command.h\"")
    if(uses_cli)
      set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP subcommands)
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()
