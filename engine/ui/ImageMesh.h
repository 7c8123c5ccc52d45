// The geometry of an Image's types, in screen pixels: a plain quad, a 9-slice and the fills.
#pragma once

#include "engine/ui/UiMesh.h"
#include "engine/ui/UiSprites.h"

namespace vindra {

enum class FillMethod { Horizontal, Vertical, Radial360 };

// Where a fill starts: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
// Radial360 0 bottom, 1 right, 2 top, 3 left.
struct FillSettings {
  FillMethod method = FillMethod::Radial360;
  int origin = 0;
  bool clockwise = true;  // Radial360 only
  float amount = 1;       // 0..1
};

void AddSimpleQuad(UiMesh& out, const Rect& rect, const Color& color);
// `border` is left, bottom, right, top on screen in pixels and `uvBorder` the same in the texture's
// 0..1 units; borders wider than the rectangle shrink in proportion. Slices that `solid` names go
// to the mesh's plain part.
void AddSlicedQuads(UiMesh& out, const Rect& rect, vec4 border, vec4 uvBorder, const Color& color,
                    SolidSlices solid = SolidSlices::None);
// The part of the rectangle (and of the texture) that `fill.amount` uncovers.
void AddFilledShape(UiMesh& out, const Rect& rect, const FillSettings& fill, const Color& color);
// A 9-slice cut off where a Horizontal or Vertical fill ends, so a rounded bar fills with its
// start corners intact; radial fills ignore the border.
void AddFilledSlices(UiMesh& out, const Rect& rect, vec4 border, vec4 uvBorder, const FillSettings& fill,
                     const Color& color, SolidSlices solid = SolidSlices::None);

}  // namespace vindra
