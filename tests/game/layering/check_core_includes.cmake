# Fails when code under ROOT/game/core reaches a subsystem folder directly: an #include of a
# header of another game/ folder, or a library of one among the DEPS of a CMakeLists.txt.
# game/content (the data below the core) is the only other folder the core may use.
#
#   cmake -DROOT=<source tree> -P check_core_includes.cmake

cmake_minimum_required(VERSION 3.20)

if(NOT ROOT)
  message(FATAL_ERROR "check_core_includes: ROOT is not set")
endif()
set(core_dir "${ROOT}/game/core")
if(NOT IS_DIRECTORY "${core_dir}")
  message(FATAL_ERROR "check_core_includes: no ${core_dir}")
endif()

set(faults "")

file(GLOB_RECURSE sources "${core_dir}/*.h" "${core_dir}/*.hpp" "${core_dir}/*.cpp" "${core_dir}/*.cc")
foreach(source IN LISTS sources)
  file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]game/")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "[<\"]game/([^/\">]+)" _ "${line}")
    set(folder "${CMAKE_MATCH_1}")
    if(NOT folder STREQUAL "core" AND NOT folder STREQUAL "content")
      file(RELATIVE_PATH rel "${ROOT}" "${source}")
      string(STRIP "${line}" line)
      list(APPEND faults "${rel}: ${line}")
    endif()
  endforeach()
endforeach()

file(GLOB_RECURSE lists "${core_dir}/CMakeLists.txt" "${core_dir}/*.cmake")
foreach(list_file IN LISTS lists)
  file(READ "${list_file}" text)
  # Comments say nothing about what links.
  string(REGEX REPLACE "#[^\n]*" "" text "${text}")
  # Nor do file names (game_setup.cpp).
  string(REGEX REPLACE "[A-Za-z0-9_./-]+\\.[A-Za-z0-9]+" "" text "${text}")
  string(REGEX MATCHALL "game_[A-Za-z0-9_]+" libraries "${text}")
  foreach(library IN LISTS libraries)
    if(NOT library MATCHES "^game_(core|content)(_|$)")
      file(RELATIVE_PATH rel "${ROOT}" "${list_file}")
      list(APPEND faults "${rel}: links ${library}")
    endif()
  endforeach()
endforeach()

if(faults)
  list(REMOVE_DUPLICATES faults)
  list(JOIN faults "\n  " report)
  message(FATAL_ERROR "game/core reaches a subsystem directly:\n  ${report}")
endif()
message(STATUS "game/core includes no subsystem header and links no subsystem library")
