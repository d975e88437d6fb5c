# The log's priorities in the window: information as INFO, trouble as WARN (the book goes on) or
# ERROR (it cannot), the book's debug lines as DEBUG; --quiet keeps only trouble, --verbose adds
# the debug lines. An audio driver that does not exist gives the warning: the book plays on
# silent and says so; a video driver that does not exist the error.
#   -DSELVORA=... -DXVFB_RUN=... -DSCRIPT=... -DOUT=...
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
function(log_of talk out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env SDL_AUDIODRIVER=no-such-driver --unset=SDL_VIDEODRIVER
            ${XVFB_RUN} -a -s "-screen 0 1280x1024x24" ${SELVORA} --script ${SCRIPT} ${talk}
    WORKING_DIRECTORY ${OUT} RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "selvora ${talk}: exit status ${status}\n${err}")
  endif()
  set(${out} "${err}" PARENT_SCOPE)
endfunction()

function(expect log talk pattern present)
  if(present AND NOT log MATCHES "${pattern}")
    message(FATAL_ERROR "selvora ${talk}: no line like '${pattern}' in\n${log}")
  elseif(NOT present AND log MATCHES "${pattern}")
    message(FATAL_ERROR "selvora ${talk}: a line like '${pattern}' in\n${log}")
  endif()
endfunction()

set(info "INFO: first frame with art shown [0-9]+ ms")
set(warning "WARN: no audio")
set(debug "DEBUG: screen fit: ")
log_of("" normal)
expect("${normal}" "" "${info}" TRUE)
expect("${normal}" "" "${warning}" TRUE)
expect("${normal}" "" "DEBUG:" FALSE)
log_of(--quiet quiet)
expect("${quiet}" --quiet "${warning}" TRUE)
expect("${quiet}" --quiet "INFO:|DEBUG:" FALSE)
log_of(--verbose verbose)
expect("${verbose}" --verbose "${info}" TRUE)
expect("${verbose}" --verbose "${debug}" TRUE)

execute_process(COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=no-such-driver
                        ${SELVORA} --quiet --data-dir ${OUT}/data
                RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_QUIET)
if(NOT status EQUAL 2 OR NOT err MATCHES "ERROR: no video")
  message(FATAL_ERROR "without video: exit status ${status}, not 2 with an error line\n${err}")
endif()
file(REMOVE_RECURSE ${OUT})
