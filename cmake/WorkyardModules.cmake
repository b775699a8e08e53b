# Helpers shared by every module's CMakeLists.txt.
#
# wy_module(NAME SOURCES ... [DEPS ...])   one static library per module; includes are
#                                           written from the repository root ("engine/...").
# wy_test(NAME SOURCES ... [DEPS ...])     one GoogleTest executable per module, run by ctest.
# wy_add_subdirectories()                  adds every direct sub-folder that has a CMakeLists.txt.

function(wy_module name)
  cmake_parse_arguments(M "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${M_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${M_DEPS})
endfunction()

function(wy_test name)
  cmake_parse_arguments(T "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  # wy_test_main (tests/support) picks headless SDL drivers before the tests run.
  target_link_libraries(${name} PRIVATE ${T_DEPS} wy_test_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120 TEST_PREFIX "${name}."
                       PROPERTIES ENVIRONMENT "WY_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

macro(wy_add_subdirectories)
  file(GLOB _wy_children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT _wy_children)
  foreach(_wy_child ${_wy_children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${_wy_child}
       AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_wy_child}/CMakeLists.txt)
      add_subdirectory(${_wy_child})
    endif()
  endforeach()
endmacro()
