# Tours the book (SCRIPT, a short tour) in the real window under a virtual X server, drawn by
# RENDERER (software or opengl), on each of SIZES (WxH: a phone's 0.6, a tablet's 2.4 and a
# large tablet's 5.6 million pixels): each run must play to its end.
#   -DSELVORA=... -DXVFB_RUN=... -DSCRIPT=... -DRENDERER=... -DSIZES=WxH,WxH -DOUT=...
if(NOT XVFB_RUN)
  message(FATAL_ERROR "xvfb-run is missing: run scripts/install-deps.sh")
endif()
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
file(READ ${SCRIPT} tour)
string(REPLACE "," ";" SIZES "${SIZES}")
foreach(size ${SIZES})
  string(REPLACE "x" ";" sides ${size})
  list(GET sides 0 width)
  list(GET sides 1 height)
  # The window takes nine tenths of the screen: a screen a ninth larger gives it the device's
  # pixels.
  math(EXPR screen_width "${width} * 10 / 9 + 2")
  math(EXPR screen_height "${height} * 10 / 9 + 2")
  file(WRITE ${OUT}/${size}.scenario "device ${size}@264\n${tour}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=${RENDERER}
            --unset=SDL_VIDEODRIVER
            ${XVFB_RUN} -a -s "-screen 0 ${screen_width}x${screen_height}x24"
            ${SELVORA} --script ${OUT}/${size}.scenario --trace ${OUT}/${size}.trace
    WORKING_DIRECTORY ${OUT} RESULT_VARIABLE status ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${size}, ${RENDERER}: the tour failed with status ${status}\n${err}")
  endif()
endforeach()
