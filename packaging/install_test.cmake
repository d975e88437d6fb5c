# Installs the build into a fresh prefix, checks that every file is where the desktop looks for
# it, plays SCRIPT headless with the installed program and compares its trace with TRACE; then
# moves the prefix elsewhere and plays it again, so that nothing points back at the build.
file(REMOVE_RECURSE ${OUT})
set(prefix ${OUT}/prefix)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix}
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install: ${status}\n${err}")
endif()

foreach(file bin/selvora lib/selvora/libselvora_web_gtk.so share/selvora/timelines
             share/selvora/art/tree/crown.svg share/selvora/sounds/sounds.json
             share/selvora/settings/addresses.json share/applications/${APP_ID}.desktop
             share/metainfo/${APP_ID}.metainfo.xml share/icons/hicolor/scalable/apps/${APP_ID}.svg
             share/icons/hicolor/48x48/apps/${APP_ID}.png
             share/icons/hicolor/256x256/apps/${APP_ID}.png share/doc/selvora/copyright)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
if(IS_SYMLINK ${prefix}/share/selvora)
  message(FATAL_ERROR "share/selvora is a link into the build, not the content itself")
endif()

function(play label bin)
  set(trace ${OUT}/${label}.trace)
  execute_process(COMMAND ${bin} --headless --script ${SCRIPT} --trace ${trace}
                  WORKING_DIRECTORY ${OUT} RESULT_VARIABLE status ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${label}: exit status ${status}\n${err}")
  endif()
  file(READ ${TRACE} want)
  file(READ ${trace} have)
  if(NOT want STREQUAL have)
    message(FATAL_ERROR "${label}: the trace differs from ${TRACE}\n--- have:\n${have}")
  endif()
endfunction()

play(installed ${prefix}/bin/selvora)
file(RENAME ${prefix} ${OUT}/moved)
play(moved ${OUT}/moved/bin/selvora)

# Without its content the program says where it looked, with exit status 2.
file(RENAME ${OUT}/moved/share/selvora ${OUT}/moved/share/elsewhere)
execute_process(COMMAND ${OUT}/moved/bin/selvora --headless --script ${SCRIPT}
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT status EQUAL 2 OR NOT err MATCHES "share/selvora")
  message(FATAL_ERROR "without content: exit status ${status}, not 2 naming it\n${err}")
endif()
# --content stands over the installed folder.
execute_process(COMMAND ${OUT}/moved/bin/selvora --content ${OUT}/moved/share/elsewhere
                        --headless --script ${SCRIPT} --trace ${OUT}/content.trace
                RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "--content: exit status ${status}\n${err}")
endif()
file(REMOVE_RECURSE ${OUT})
