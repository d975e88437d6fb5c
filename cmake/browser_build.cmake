# The browser build's settings, for every target: C++ exceptions caught as on the desktop (the
# scripts and the content loader rely on them; emscripten leaves them off by default), and the
# header-only libraries of the build machine's Debian packages, nlohmann-json and stb, through a
# folder of their own so that the machine's other headers stay out of reach.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

set(host_include ${CMAKE_BINARY_DIR}/host-include)
file(MAKE_DIRECTORY ${host_include})
foreach(library nlohmann stb)
  if(NOT EXISTS ${host_include}/${library})
    file(CREATE_LINK /usr/include/${library} ${host_include}/${library} SYMBOLIC)
  endif()
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${host_include})
