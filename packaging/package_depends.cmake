# Read by cpack when it makes the Debian package: the package depends on the libraries the
# program links (as dpkg-shlibdeps names them, with their least versions) and on the fonts its
# art is set in. The web view's module is left out of the scan: WebKitGTK is only recommended.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(work ${CPACK_PACKAGE_DIRECTORY}/_shlibdeps)
  file(MAKE_DIRECTORY ${work}/debian)
  file(TOUCH ${work}/debian/control)
  execute_process(COMMAND dpkg-shlibdeps -O ${SELVORA_BINARY} WORKING_DIRECTORY ${work}
                  OUTPUT_VARIABLE found RESULT_VARIABLE status ERROR_VARIABLE err
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT status EQUAL 0 OR NOT found MATCHES "^shlibs:Depends=(.+)$")
    message(FATAL_ERROR "dpkg-shlibdeps ${SELVORA_BINARY}: ${status}\n${err}")
  endif()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CMAKE_MATCH_1}, ${SELVORA_FONT_PACKAGES}")
endif()
