// Texture upload and sampler settings.
#include "engine/render/GlTexture.h"

#include "engine/render/GlApi.h"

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

// Image rows start at the bottom, as GL's texture rows do (v = 0), so no flip is needed.
void Upload(GlTexture& texture, const Image& image) {
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  ivec2 size{image.width, image.height};
  if (size == texture.size) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    texture.size = size;
  }
  if (texture.options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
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
