// A flat picture in the object's x/y plane, for the 2D toys: texture, tint, size and flips.
#pragma once

#include "engine/graphics/Renderer.h"

namespace vindra {

class SpriteRenderer : public Renderer {
 public:
  std::shared_ptr<Texture> sprite;
  Color color = Colors::white;
  vec2 size{1, 1};  // world units before the object's scale
  bool flipX = false;
  bool flipY = false;

  void Awake() override;
  void Collect(DrawCollector& out) override;
  Bounds WorldBounds() const override;
  void DescribeFields(FieldWriter& w) const override;

 private:
  mat4 QuadMatrix() const;
};

}  // namespace vindra
