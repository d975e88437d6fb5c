# Plays SCREENS/screens.scenario headless in OUT, and SCREENS/layouts/layout.scenario once for
# each screen of SCREENS/layouts/layouts.txt in OUT/layouts/FOLDER, and compares each shot with
# the one in the same place under SCREENS.
#   -DSELVORA=... -DSCREENS=docs/screens -DOUT=...
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})

set(stale "")
# Plays `script` in `made` (with `options` before it) and notes every shot there or in
# `committed` that the other lacks or that differs.
function(play_and_compare script made committed options)
  file(MAKE_DIRECTORY ${made})
  execute_process(COMMAND ${SELVORA} --headless ${options} --script ${script}
                  WORKING_DIRECTORY ${made} RESULT_VARIABLE status ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${script} ${options}: exit status ${status}\n${err}")
  endif()
  file(GLOB made_shots RELATIVE ${made} ${made}/*.png)
  file(GLOB committed_shots RELATIVE ${committed} ${committed}/*.png)
  if(NOT made_shots)
    message(FATAL_ERROR "${script} ${options} took no shot")
  endif()
  foreach(shot ${made_shots} ${committed_shots})
    file(RELATIVE_PATH where ${SCREENS} ${committed}/${shot})
    if(NOT EXISTS ${committed}/${shot} OR NOT EXISTS ${made}/${shot})
      list(APPEND stale ${where})
      continue()
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${made}/${shot} ${committed}/${shot}
                    RESULT_VARIABLE differs)
    if(differs)
      list(APPEND stale ${where})
    endif()
  endforeach()
  set(stale ${stale} PARENT_SCOPE)
endfunction()

play_and_compare(${SCREENS}/screens.scenario ${OUT} ${SCREENS} "")
file(STRINGS ${SCREENS}/layouts/layouts.txt layouts REGEX "^[^#]")
foreach(layout ${layouts})
  string(REPLACE " " ";" fields "${layout}")
  list(GET fields 0 folder)
  list(GET fields 1 device)
  play_and_compare(${SCREENS}/layouts/layout.scenario ${OUT}/layouts/${folder}
                   ${SCREENS}/layouts/${folder} "--device;${device}")
endforeach()

list(REMOVE_DUPLICATES stale)
if(stale)
  message(FATAL_ERROR "docs/screens differs from what the book draws now (${stale}): "
                      "run `make screens` and commit what it makes")
endif()
