// Soft sprites and a speckled surface texture: blobs, glows and speckles for slime, bread, marble.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/image/Image.h"

namespace vindra {

struct BlobSpriteDef {
  int size = 128;
  Color color = Colors::white;
  float softness = 0.3f;  // share of the radius over which the edge fades out
};

struct GlowSpriteDef {
  int size = 64;
  Color color = Colors::white;
  float falloff = 2.5f;  // larger: a tighter core; alpha = (1 - r²)^falloff, 0 at the edge
};

struct SpeckleDef {
  int width = 256;
  int height = 256;
  uint32_t seed = 1;
  Color base = Hex(0xf4e3c3);
  float baseVariation = 0.08f;   // soft light and dark patches in the base, 0 for flat
  std::vector<Color> speckleColors{Hex(0xb98a5a), Hex(0xfff6e6)};
  int count = 300;
  float minRadius = 0.8f;  // pixels
  float maxRadius = 2.5f;
  float minOpacity = 0.35f;
  float maxOpacity = 0.9f;
};

// Centred on the image; colour in RGB, shape in alpha on a transparent background.
Image MakeBlobSprite(const BlobSpriteDef& def = {});
Image MakeGlowSprite(const GlowSpriteDef& def = {});
// Opaque and tileable: speckles that cross an edge continue on the opposite one.
Image MakeSpeckleTexture(const SpeckleDef& def = {});

}  // namespace vindra
