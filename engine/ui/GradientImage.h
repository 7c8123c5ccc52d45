// An image its material shades as a two-colour gradient: "_Color" at the left edge of its
// rectangle blending into "_Color2" at the right (a strip that shows a range of shades). Without a
// material it draws as a plain image.
#pragma once

#include "engine/ui/UiImage.h"

namespace vindra {

class GradientImage : public UiImage {
 public:
  void BuildMesh(UiMesh& out, const RectFrame& frame) const override;
};

}  // namespace vindra
