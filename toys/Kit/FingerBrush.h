// Paints with a brush wherever fingers touch a paintable texture: a ray from the camera through
// each finger, the texture coordinate of what it hits, and a stroke on from where that finger
// was the frame before, so a fast swipe leaves no gaps. Every finger paints; the mouse paints when
// no finger is down.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/geometry/TexturePainter.h"
#include "engine/physics/LayerMask.h"

namespace vindra {

class Camera;
class PaintableTexture;

class FingerBrush : public Component {
 public:
  Camera* camera = nullptr;
  Brush brush;
  float rangeCheck = 100;
  LayerMask layerCheck = LayerMask::Everything();

  void Update() override;
  void OnDisable() override { _contacts.clear(); }
  void DescribeFields(FieldWriter& w) const override;

 private:
  // Where a finger last touched a paintable texture.
  struct Contact {
    int fingerId = 0;
    PaintableTexture* texture = nullptr;
    vec2 uv{0};
  };
  void Paint(int fingerId, vec2 screen, bool lifting, std::vector<Contact>& next);

  std::vector<Contact> _contacts;
};

}  // namespace vindra
