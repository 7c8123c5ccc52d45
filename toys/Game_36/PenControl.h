// The click pen: every tap on the screen, away from the overlay, clicks the pen's plunger between
// its two heights with a click and a tick; each push down is counted on screen.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace vindra {

class AudioSource;
struct AudioClip;
class Text;

class PenControl : public Component {
 public:
  // The plunger's world positions: up (retracted) and down (writing).
  static constexpr vec3 kUp{-0.1158023f, 6.75f, 12.5f};
  static constexpr vec3 kDown{-0.1158023f, 6.05f, 12.5f};
  static constexpr float kMoveSeconds = 0.1f;

  // Configuration, set by the scene.
  Ref<GameObject> tran;  // the moving part: plunger and refill
  Ref<AudioSource> _audioSource;
  std::shared_ptr<const AudioClip> audioClip;
  Ref<Text> _txtNumber;
  // The click going down is the deeper one; coming back up it sounds a little higher.
  float pitchDown = 1.0f;
  float pitchUp = 1.12f;

  int number = 0;       // push-down clicks so far
  bool isOpen = false;  // down, writing
  bool isChange = false;  // a move is under way

  void Start() override;
  void Update() override;
  void DescribeFields(FieldWriter& w) const override;

 private:
  void Click();
  void Arrived(bool wentUp);
  void ShowNumber();

  TweenHandle _move;
};

}  // namespace vindra
