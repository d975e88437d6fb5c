# The whole installed size: installs the build, stripped as the Debian package is, into a
# temporary prefix and prints the total and its parts beside the goal of 5 MB (10^6 bytes).
# cmake -DBUILD=build -P packaging/installed_size.cmake
set(prefix ${BUILD}/installed_size)
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix} --strip
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

function(bytes_under folder out)
  file(GLOB_RECURSE files LIST_DIRECTORIES false ${prefix}/${folder}/*)
  set(sum 0)
  foreach(f ${files})
    file(SIZE ${f} size)
    math(EXPR sum "${sum} + ${size}")
  endforeach()
  set(${out} ${sum} PARENT_SCOPE)
endfunction()

function(megabytes bytes out)
  math(EXPR whole "${bytes} / 1000000")
  math(EXPR hundredths "(${bytes} % 1000000) / 10000")
  string(LENGTH "${hundredths}" digits)
  if(digits EQUAL 1)
    set(hundredths "0${hundredths}")
  endif()
  set(${out} "${whole}.${hundredths} MB" PARENT_SCOPE)
endfunction()

bytes_under("" total)
megabytes(${total} total_mb)
set(lines "installed size: ${total_mb} (${total} bytes), goal 5 MB")
foreach(part bin lib/selvora share/selvora/art share/selvora/sounds share/selvora/timelines
             share/icons share/doc share/man)
  bytes_under(${part} size)
  megabytes(${size} size_mb)
  string(APPEND lines "\n  ${part}: ${size_mb}")
endforeach()
file(REMOVE_RECURSE ${prefix})
message("${lines}")
