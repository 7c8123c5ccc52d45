// The triangles of one graphic in screen pixels, before the batcher joins them into UiBatches.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/graphics/Texture.h"
#include "engine/render/RenderBackend.h"

namespace vindra {

struct UiTriangles {
  std::vector<UiVertex> vertices;
  std::vector<uint32_t> indices;

  void Clear();
  void AddQuad(vec2 min, vec2 max, vec2 uvMin, vec2 uvMax, const Color& color);
  // A convex polygon as a fan around its first point.
  void AddFan(std::span<const UiVertex> points);
};

// The triangles that read the texture, and apart from them those that would read only opaque
// white from it (the solid slices of a rounded panel): drawn with no texture read, since a
// rasteriser on the CPU pays for every texel it fetches. The two parts never overlap.
struct UiMesh : UiTriangles {
  std::shared_ptr<Texture> texture;  // null: plain white
  bool text = false;                 // the texture is a glyph atlas (coverage in alpha)
  UiTriangles plain;

  void Clear();
};

}  // namespace vindra
