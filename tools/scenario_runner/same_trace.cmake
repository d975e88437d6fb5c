# Plays one scenario with the desktop's build and with the portable runner (under LAUNCHER, such
# as Node): both must end with the same exit status and write the same trace, byte for byte.
get_filename_component(name ${SCRIPT} NAME_WE)
set(out ${CMAKE_CURRENT_BINARY_DIR}/${name})
execute_process(COMMAND ${NATIVE} --headless --script ${SCRIPT} --trace ${out}.native.trace
                RESULT_VARIABLE native_status)
execute_process(COMMAND ${LAUNCHER} ${RUNNER} --script ${SCRIPT} --trace ${out}.portable.trace
                RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT native_status STREQUAL status)
  message(FATAL_ERROR "${name}: exit status ${status} here, ${native_status} on the desktop\n${err}")
endif()
file(READ ${out}.native.trace want)
file(READ ${out}.portable.trace have)
if(NOT want STREQUAL have)
  message(FATAL_ERROR "${name}: the trace differs from the desktop's: "
                      "diff ${out}.native.trace ${out}.portable.trace")
endif()
