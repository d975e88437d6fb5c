# Drives the real window under a virtual X server with the input in STEPS while the book records
# the session, plays the recording headless, and compares the two traces.
#   -DSELVORA=... -DX_INPUT=... -DXVFB_RUN=... -DSTEPS=... -DOUT=...
if(NOT XVFB_RUN)
  message(FATAL_ERROR "xvfb-run is missing: run scripts/install-deps.sh")
endif()
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/data)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env SDL_AUDIODRIVER=dummy --unset=SDL_VIDEODRIVER
          ${XVFB_RUN} -a -s "-screen 0 1280x1024x24"
          ${X_INPUT} ${STEPS} -- ${SELVORA} --device 768x1024@132 --data-dir ${OUT}/data
          --record ${OUT}/session.scenario --trace ${OUT}/window.trace
  RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the window run failed with status ${status}\n${err}")
endif()
execute_process(
  COMMAND ${SELVORA} --headless --script ${OUT}/session.scenario --trace ${OUT}/headless.trace
  RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the recording does not play back: status ${status}\n${err}")
endif()
file(READ ${OUT}/window.trace window)
file(READ ${OUT}/headless.trace headless)
foreach(seen "mode gesture" "scene 1 00_SELVORA" "scene 1 01_KOALA")
  string(FIND "${window}" "${seen}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the session never reached '${seen}': see ${OUT}/window.trace")
  endif()
endforeach()
if(NOT window STREQUAL headless)
  message(FATAL_ERROR "the playback differs from the session: compare ${OUT}/window.trace "
                      "with ${OUT}/headless.trace (script ${OUT}/session.scenario)")
endif()
