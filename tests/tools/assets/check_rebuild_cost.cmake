# Touches a game source the art does not depend on, rebuilds the asset tree's target and checks
# that the source was compiled again but the asset tool did not run.
# -DBUILD_DIR=<build tree> -DTOUCHED=<source file>
function(build_assets out)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target assets -j 4
                  RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the build failed:\n${log}")
  endif()
  set(${out} "${log}" PARENT_SCOPE)
endfunction()

build_assets(first)  # up to date before the touch
file(TOUCH_NOCREATE ${TOUCHED})
build_assets(log)
get_filename_component(name ${TOUCHED} NAME)
if(NOT log MATCHES "${name}")
  message(FATAL_ERROR "touching ${name} rebuilt nothing, so the check shows nothing:\n${log}")
endif()
if(log MATCHES "Making the asset tree")
  message(FATAL_ERROR "touching ${name} ran the asset tool:\n${log}")
endif()
