# The book's layers, lowest first: each folder may include the runtime and the folders before
# it, never one after it. Run as a script (cmake -DSOURCE_DIR=... -P) it checks every source of
# every layer and fails naming the first include that reaches upwards; the build runs it when it
# is configured and ctest runs it as the test `book.layers`.
cmake_policy(SET CMP0057 NEW)  # IN_LIST, also when run as a script
set(SELVORA_BOOK_LAYERS core shell tree scenes finale book)

function(selvora_check_layers source_dir)
  set(below runtime)
  set(faults "")
  foreach(layer ${SELVORA_BOOK_LAYERS})
    file(GLOB_RECURSE files ${source_dir}/${layer}/*.cpp ${source_dir}/${layer}/*.hpp)
    foreach(file ${files})
      file(STRINGS ${file} includes REGEX "^#include \"[a-z_]+/")
      foreach(line ${includes})
        string(REGEX REPLACE "^#include \"([a-z_]+)/.*" "\\1" folder "${line}")
        if(NOT folder STREQUAL layer AND NOT folder IN_LIST below)
          file(RELATIVE_PATH where ${source_dir} ${file})
          string(APPEND faults "\n  ${where}: ${line} (${layer}/ may use: ${below})")
        endif()
      endforeach()
    endforeach()
    list(APPEND below ${layer})
  endforeach()
  if(faults)
    message(FATAL_ERROR "book layers: a folder includes one above it:${faults}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  selvora_check_layers(${SOURCE_DIR})
endif()
