# Writes the application icon: the book's own trunk and crown (content/art/tree/), which share
# the trunk's foot as their origin, set on a tile of the tree scene's sky and meadow.
# cmake -DART=content/art -DFRAME=icon.svg.in -DOUT=icon.svg -P make_icon.cmake

# One piece of art as an element of the icon, at its own place in the trunk's frame.
function(icon_piece file out)
  file(READ "${ART}/${file}" svg)
  string(REGEX REPLACE "<\\?xml[^>]*>[\r\n]*" "" svg "${svg}")
  string(REGEX MATCH "viewBox=\"([-0-9.]+) ([-0-9.]+)" box "${svg}")
  if(NOT box)
    message(FATAL_ERROR "${ART}/${file}: no viewBox")
  endif()
  string(REPLACE "<svg " "<svg x=\"${CMAKE_MATCH_1}\" y=\"${CMAKE_MATCH_2}\" " svg "${svg}")
  set(${out} "${svg}" PARENT_SCOPE)
endfunction()

icon_piece(tree/trunk.svg trunk)
icon_piece(tree/crown.svg crown)
file(READ "${FRAME}" icon)
string(REPLACE "@TRUNK@" "${trunk}" icon "${icon}")
string(REPLACE "@CROWN@" "${crown}" icon "${icon}")
file(WRITE "${OUT}" "${icon}")
