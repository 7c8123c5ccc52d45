// The glass-wiping toy's own part: when the change counter says the pane is wiped clean (its
// ratio under 0.001), it restores the fogged texture so that wiping can start over, with a soft
// chime while the fog drifts back in. After a restore it waits for the ratio to rise again
// before it checks, so a counter that still reads clean cannot restore the pane every frame.
#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace vindra {

class AudioSource;
struct AudioClip;
class ChangeCounter;
class MeshRenderer;
class PaintableTexture;

class CleanScript : public Component {
 public:
  static constexpr float kCleanRatio = 0.001f;
  static constexpr float kFogReturnSeconds = 1.6f;

  ChangeCounter* p3DChangeCounter = nullptr;
  PaintableTexture* p3DPaintableTexture = nullptr;
  MeshRenderer* fog = nullptr;  // the pane's fog layer, faded back in after a restore
  AudioSource* audioSource = nullptr;
  std::shared_ptr<const AudioClip> clipClean;

  void Start() override;
  void Update() override;
  void DescribeFields(FieldWriter& w) const override;

 private:
  void Restore();

  bool _waitForRise = false;
  int _restores = 0;
};

}  // namespace vindra
