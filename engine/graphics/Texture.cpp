// Texture assets.
#include "engine/graphics/Texture.h"

namespace vindra {

// Pairs an image with a version number that SetImage raises, so a holder of an older copy can tell
// that it is stale by comparing versions.
Texture::Texture(Image image, std::string textureName, TextureOptions textureOptions)
    : name(std::move(textureName)), options(textureOptions), _image(std::move(image)) {}

std::shared_ptr<Texture> Texture::Make(Image image, std::string textureName, TextureOptions textureOptions) {
  return std::make_shared<Texture>(std::move(image), std::move(textureName), textureOptions);
}

void Texture::SetImage(Image image) {
  _image = std::move(image);
  ++_version;
}

}  // namespace vindra
