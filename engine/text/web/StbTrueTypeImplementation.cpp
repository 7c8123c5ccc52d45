// The font rasteriser's code from Debian's stb header; the desktop links Debian's libstb instead.
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
