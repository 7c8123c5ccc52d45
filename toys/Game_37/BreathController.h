// The breathing guide: a circle grows for 3.5 s while the label reads "Breath In" and shrinks
// back for 6.5 s while it reads "Breath Out", each phase opened by its own soft cue and a haptic
// tap, cycle after cycle for as long as the toy is open. It needs no input.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace vindra {

class AudioSource;
struct AudioClip;
class RectTransform;
class Text;

class BreathController : public Component {
 public:
  static constexpr float kInSeconds = 3.5f;
  static constexpr float kOutSeconds = 6.5f;
  static constexpr float kInScale = 1.3f;  // the image's rest scale is 1

  RectTransform* rectImage = nullptr;
  Text* textBreath = nullptr;
  AudioSource* audioSource = nullptr;
  std::shared_ptr<const AudioClip> audio_breathIn;
  std::shared_ptr<const AudioClip> audio_breathOut;

  void Start() override;
  void DescribeFields(FieldWriter& w) const override;

 private:
  Routine Breathe();
  void BeginPhase(const char* label, float scale, float seconds, const std::shared_ptr<const AudioClip>& cue);

  TweenHandle _scaling;
  int _cycles = 0;  // cycles begun since the toy opened
};

}  // namespace vindra
