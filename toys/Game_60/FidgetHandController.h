// The fidget hand's controller: the input configuration a toy carries, with no action of its own.
// The hand's life is in FingerDrum (its idle play) and HandTurn (a drag turns it).
#pragma once

#include "engine/core/Component.h"
#include "engine/physics/LayerMask.h"

namespace vindra {

class AudioSource;
class Camera;

class FidgetHandController : public Component {
 public:
  // Configuration, none of it read.
  float _rangeCheck = 100;
  LayerMask _layerCheck;
  Ref<Camera> mainCamera;
  Ref<AudioSource> audioSource;

  // Samples whether the primary pointer went down this frame and does nothing with it; nothing
  // calls it.
  void UserInput();
  void DescribeFields(FieldWriter& w) const override;
};

}  // namespace vindra
