// PNG output of an Image through libpng; the desktop's pictures (`--screenshot`).
#include <png.h>

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/image/Image.h"

namespace vindra {

// Encodes an image as an 8-bit RGBA PNG file, with one exit path that releases the libpng
// structures and the file whether or not encoding worked.
bool WritePng(const Image& image, const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    Debug::LogError("Cannot write " + path);
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // libpng reports errors by jumping back here with a non-zero value, which skips the encoding and
  // goes on to the clean-up.
  bool ok = png && info && !setjmp(png_jmpbuf(png));
  if (ok) {
    png_init_io(png, file);
    png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Row 0 is the bottom of the image but PNG starts at the top.
    for (int y = image.height - 1; y >= 0; --y)
      png_write_row(png, const_cast<png_bytep>(image.At(0, y)));
    png_write_end(png, nullptr);
  }
  png_destroy_write_struct(&png, &info);
  std::fclose(file);
  if (!ok) Debug::LogError("Cannot encode PNG " + path);
  return ok;
}

}  // namespace vindra
