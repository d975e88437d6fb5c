# Makes the Debian package with cpack into OUT and checks it: the program, its content, icon,
# desktop entry and metadata are in it under /usr, it depends on the libraries and fonts the book
# uses and recommends WebKitGTK, the metadata passes appstreamcli, and lintian finds no error.
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND cpack -G DEB -B ${OUT} WORKING_DIRECTORY ${BUILD}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(GLOB deb ${OUT}/selvora_*.deb)
if(NOT status EQUAL 0 OR NOT deb)
  message(FATAL_ERROR "cpack: ${status}\n${out}\n${err}")
endif()

execute_process(COMMAND dpkg-deb --field ${deb} Depends Recommends Section
                OUTPUT_VARIABLE fields)
foreach(needed "libsdl2-2.0-0" "librsvg2-2" "libcairo2" "libvorbisfile3" "fonts-noto-core"
               "fonts-noto-cjk")
  if(NOT fields MATCHES "Depends:[^\n]*${needed}")
    message(FATAL_ERROR "the package does not depend on ${needed}:\n${fields}")
  endif()
endforeach()
if(fields MATCHES "Depends:[^\n]*webkit" OR NOT fields MATCHES "Recommends: libwebkit2gtk-4.1-0")
  message(FATAL_ERROR "WebKitGTK should be recommended, not a dependency:\n${fields}")
endif()

execute_process(COMMAND dpkg-deb --contents ${deb} OUTPUT_VARIABLE contents)
foreach(file ./usr/bin/selvora ./usr/lib/selvora/libselvora_web_gtk.so
             ./usr/share/selvora/sounds/sounds.json ./usr/share/applications/${APP_ID}.desktop
             ./usr/share/metainfo/${APP_ID}.metainfo.xml
             ./usr/share/icons/hicolor/64x64/apps/${APP_ID}.png)
  if(NOT contents MATCHES " ${file}\n")
    message(FATAL_ERROR "not in the package: ${file}\n${contents}")
  endif()
endforeach()

set(unpacked ${OUT}/unpacked)
execute_process(COMMAND dpkg-deb --extract ${deb} ${unpacked})
execute_process(COMMAND appstreamcli validate --no-net --pedantic
                        ${unpacked}/usr/share/metainfo/${APP_ID}.metainfo.xml
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate: ${status}\n${out}${err}")
endif()
execute_process(COMMAND desktop-file-validate ${unpacked}/usr/share/applications/${APP_ID}.desktop
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR out OR err)
  message(FATAL_ERROR "desktop-file-validate: ${status}\n${out}${err}")
endif()

if(NOT LINTIAN)
  message(FATAL_ERROR "lintian is not installed (scripts/install-deps.sh installs it)")
endif()
execute_process(COMMAND ${LINTIAN} --fail-on error ${deb} RESULT_VARIABLE status
                OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 240)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lintian: ${status}\n${out}${err}")
endif()
message(STATUS "lintian:\n${out}")
file(REMOVE_RECURSE ${OUT})
