// stb_vorbis itself, from Debian's libstb-dev, for the browser build's Ogg Vorbis decoding
// (vorbis/vorbisfile.h).
#include <stb/stb_vorbis.h>
