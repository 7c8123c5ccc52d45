// A texture asset: an image the GPU samples, which painting kits may change.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/image/Image.h"
#include "engine/render/RenderBackend.h"

namespace vindra {

class Texture {
 public:
  std::string name;
  TextureOptions options;

  explicit Texture(Image image, std::string textureName = {}, TextureOptions textureOptions = {});
  static std::shared_ptr<Texture> Make(Image image, std::string textureName = {}, TextureOptions textureOptions = {});

  const Image& GetImage() const { return _image; }
  // For painting: change pixels, then call Apply() so the GPU copy follows.
  Image& EditImage() { return _image; }
  void Apply() { ++_version; }
  void SetImage(Image image);
  int Width() const { return _image.width; }
  int Height() const { return _image.height; }
  uint64_t Version() const { return _version; }

 private:
  Image _image;
  uint64_t _version = 1;
};

}  // namespace vindra
