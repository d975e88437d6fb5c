# Plays SCRIPT in the real window under a virtual X server and headless, then checks each shot
# of the window against the headless one.
#   -DSELVORA=... -DCHECK=... -DXVFB_RUN=... -DSCRIPT=... -DOUT=... -DSHOTS=a.png,b.png
if(NOT XVFB_RUN)
  message(FATAL_ERROR "xvfb-run is missing: run scripts/install-deps.sh")
endif()
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/window ${OUT}/headless)
# The window takes nine tenths of the screen's height: 1138 rows give it the design area's
# 768 x 1024 pixels, one a unit, as the headless shots have.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env SDL_AUDIODRIVER=dummy --unset=SDL_VIDEODRIVER
          ${XVFB_RUN} -a -s "-screen 0 1280x1138x24"
          ${SELVORA} --script ${SCRIPT} --trace ${OUT}/window/trace
  WORKING_DIRECTORY ${OUT}/window RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the window run failed with status ${status}\n${err}")
endif()
execute_process(
  COMMAND ${SELVORA} --headless --script ${SCRIPT} --trace ${OUT}/headless/trace
  WORKING_DIRECTORY ${OUT}/headless RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the headless run failed with status ${status}\n${err}")
endif()
string(REPLACE "," ";" SHOTS "${SHOTS}")
foreach(shot ${SHOTS})
  execute_process(COMMAND ${CHECK} ${OUT}/window/${shot} ${OUT}/headless/${shot}
                  RESULT_VARIABLE status ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${shot}: ${err}")
  endif()
endforeach()
