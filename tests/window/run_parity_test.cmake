# Plays SCRIPT in the real window under a virtual X server, drawn by RENDERER (software or
# opengl), and headless, then compares every shot of the window with the headless one: one
# drawing of each frame whatever draws it.
#   -DSELVORA=... -DCOMPARE=... -DXVFB_RUN=... -DSCRIPT=... -DRENDERER=... -DOUT=...
if(NOT XVFB_RUN)
  message(FATAL_ERROR "xvfb-run is missing: run scripts/install-deps.sh")
endif()
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/window ${OUT}/headless)
# The window takes nine tenths of the screen's height: 1138 rows give it the design area's
# 768 x 1024 pixels, one a unit, as the headless shots have.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=${RENDERER}
          --unset=SDL_VIDEODRIVER ${XVFB_RUN} -a -s "-screen 0 1280x1138x24"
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
execute_process(COMMAND ${COMPARE} ${OUT}/window ${OUT}/headless
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the ${RENDERER} window draws otherwise than the headless shots:\n${err}")
endif()
