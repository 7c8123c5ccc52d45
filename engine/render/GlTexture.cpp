// Texture upload and sampler settings.
#include "engine/render/GlTexture.h"

#include "engine/render/GlApi.h"

#include "engine/image/MipLevel.h"

namespace vindra {

namespace {

void ApplySampling(const TextureOptions& o) {
  GLint mag = o.linearFilter ? GL_LINEAR : GL_NEAREST;
  GLint min = mag;
  if (o.mipmaps) min = o.linearFilter ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
  GLint wrap = o.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void UploadLevel(const Image& image, int level, bool resized) {
  if (resized) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
  } else {
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    image.pixels.data());
  }
}

// Image rows start at the bottom, as GL's texture rows do (v = 0), so no flip is needed. Mip levels
// are made here rather than by glGenerateMipmap: a software rasteriser compiles its mipmap blit on
// first use, which made a toy's first frame some 80 ms longer.
void Upload(GlTexture& texture, const Image& image) {
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  const ivec2 size{image.width, image.height};
  const bool resized = size != texture.size;
  texture.size = size;
  UploadLevel(image, 0, resized);
  const int levels = texture.options.mipmaps ? MipLevelCount(size.x, size.y) : 1;
  Image level;
  for (int i = 1; i < levels; ++i) {
    level = HalfSizeLevel(i == 1 ? image : level);
    UploadLevel(level, i, resized);
  }
  glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace

GlTexture CreateGlTexture(const Image& image, const TextureOptions& options) {
  GlTexture texture;
  texture.options = options;
  glGenTextures(1, &texture.id);
  glBindTexture(GL_TEXTURE_2D, texture.id);
  ApplySampling(options);
  Upload(texture, image);
  return texture;
}

void UpdateGlTexture(GlTexture& texture, const Image& image) { Upload(texture, image); }

void DestroyGlTexture(GlTexture& texture) {
  glDeleteTextures(1, &texture.id);
  texture = {};
}

}  // namespace vindra
