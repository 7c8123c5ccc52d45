// Turns the camera slowly around a target, and lets a horizontal finger drag spin it around.
#pragma once

#include "engine/core/Component.h"

namespace vindra {

class CameraController : public Component {
 public:
  static constexpr float kIdleDegreesPerFrame = 0.035f;

  Transform* target = nullptr;
  bool isRotate = false;
  float speed_ = 2;  // degrees per pixel of horizontal movement per second of frame time
  vec2 previousPos{0};

  void Start() override;
  void Update() override;
  void DescribeFields(FieldWriter& w) const override;

 private:
  void HandleDrag();
  Transform* _thisTrans = nullptr;
};

}  // namespace vindra
