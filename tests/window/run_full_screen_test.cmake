# Drives the real window under a virtual X server wider than the phone of --device with the input
# in STEPS, F11 among it, and checks in the session's trace that the home button was reached.
#   -DSELVORA=... -DX_INPUT=... -DXVFB_RUN=... -DSTEPS=... -DOUT=...
if(NOT XVFB_RUN)
  message(FATAL_ERROR "xvfb-run is missing: run scripts/install-deps.sh")
endif()
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/data)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env SDL_AUDIODRIVER=dummy --unset=SDL_VIDEODRIVER
          ${XVFB_RUN} -a -s "-screen 0 1920x1080x24"
          ${X_INPUT} ${STEPS} -- ${SELVORA} --device 640x1136@326 --data-dir ${OUT}/data
          --record ${OUT}/session.scenario --trace ${OUT}/window.trace
  RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the window run failed with status ${status}\n${err}")
endif()
file(READ ${OUT}/window.trace window)
foreach(seen "scene 1 00_SELVORA" "sound APPSELVORA_pulsantehome")
  string(FIND "${window}" "${seen}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the session never reached '${seen}': see ${OUT}/window.trace")
  endif()
endforeach()
