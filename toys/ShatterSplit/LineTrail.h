// Shows the line being drawn: a thin bar from where the finger went down to where it is now, just
// in front of the camera, once the stroke is longer than a tap.
#pragma once

#include "engine/core/Component.h"

namespace vindra {

class Camera;

class LineTrail : public Component {
 public:
  Ref<Camera> camera;
  Ref<GameObject> bar;  // a unit quad, stretched along its x axis
  float depth = 2;      // distance in front of the camera
  float width = 0.012f;  // world units at that depth
  float tapSlop = 24;    // pixels; shorter strokes show nothing

  void Update() override;
  void DescribeFields(FieldWriter& w) const override;

 private:
  vec3 _from{0};
};

}  // namespace vindra
