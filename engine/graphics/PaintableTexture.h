// The painting kit's canvas: a texture on its object's renderer that brushes paint on or wipe off,
// starting from the content configured in the scene, which Replace puts back. The frame's strokes
// reach the picture once, after every Update.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/geometry/TexturePainter.h"
#include "engine/graphics/Texture.h"

namespace vindra {

class PaintableTexture : public Component {
 public:
  // The content painting starts from and Replace restores; a pixel counts as painted once its
  // coverage reaches `coverageThreshold` (0..1). The texture goes on the renderer's own material.
  void SetContent(Image content, std::string textureName, float coverageThreshold = 0.5f);
  // Nonzero bytes mark the pixels that count (see TexturePainter); empty counts them all.
  void SetPaintableMask(std::vector<uint8_t> mask);

  // Texture coordinates 0..1, v = 0 at the bottom row, as a ray hit gives them.
  void Stamp(vec2 uv, const Brush& brush);
  void Stroke(vec2 fromUv, vec2 toUv, const Brush& brush);
  // The content configured in the scene back, coverage and all.
  void Replace();

  // Painted pixels over paintable ones, 0..1.
  float PaintedFraction() const { return _painter ? _painter->PaintedFraction() : 0.0f; }
  size_t PaintablePixels() const { return _painter ? _painter->PaintablePixels() : 0; }
  const std::shared_ptr<Texture>& GetTexture() const { return _texture; }

  void Awake() override;
  void LateUpdate() override;
  void DescribeFields(FieldWriter& w) const override;

 private:
  void ShowOnRenderer();

  std::unique_ptr<TexturePainter> _painter;
  std::shared_ptr<Texture> _texture;
  float _coverageThreshold = 0.5f;
  int _replaceCount = 0;
};

}  // namespace vindra
