// Tap-to-hit input for toys to build on: a ray from the main camera through the pointer, and the
// hit handed to the toy's callback.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace vindra {

class Action_Raycast : public Component {
 public:
  float m_Distance_Check = 100;  // longest ray
  LayerMask m_layerCheck = LayerMask::Everything();

  // Tests the pointer's position now: nothing over a widget; otherwise casts the ray and, on a
  // hit, calls `actionCallback` with it. Subclasses call it from their own per-frame step.
  virtual void Raycast_Check(const std::function<void(const RaycastHit&)>& actionCallback);

  void DescribeFields(FieldWriter& w) const override;

 protected:
  Action_Raycast() = default;

  RaycastHit _raycasthit;
  Ray _ray;
};

}  // namespace vindra
