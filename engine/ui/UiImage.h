// A picture in a rectangle: plain, 9-sliced (rounded panels and buttons at any size) or filled
// (progress bars, radial timers).
#pragma once

#include <memory>

#include "engine/graphics/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageMesh.h"
#include "engine/ui/UiSprites.h"

namespace vindra {

class UiImage : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };

  std::shared_ptr<Texture> sprite;  // null: a plain rectangle in the colour
  Type type = Type::Simple;
  vec4 border{0};                   // left, bottom, right, top in sprite pixels (Sliced, linear fills)
  float pixelsPerUnitMultiplier = 1;  // sprite pixels per canvas unit of border
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;               // see FillSettings
  bool fillClockwise = true;
  float fillAmount = 1;             // 0..1
  bool preserveAspect = false;      // Simple and Filled: fit the sprite's aspect, centred
  SolidSlices solidSlices = SolidSlices::None;  // of the sprite, drawn with no texture read

  // Takes a procedural sprite with its border: sliced when it has one, simple otherwise.
  void SetSprite(const UiSprite& uiSprite);

  void BuildMesh(UiMesh& out, const RectFrame& frame) const override;
  void DescribeFields(FieldWriter& w) const override;

 protected:
  // The image's triangles in `color`.
  void BuildShape(UiMesh& out, const RectFrame& frame, const Color& color) const;

 private:
  Rect AspectFitted(const Rect& rect) const;
  bool HasSlices() const;
};

}  // namespace vindra
