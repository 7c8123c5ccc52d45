// The mixer: seven nature loops play together from the start, each at the volume of its own
// slider. The loops follow the overlay's sound switch: muted while sound is off, still running.
#pragma once

#include "core/SceneSingleton.h"

namespace vindra {
class AudioSource;
class Slider;
}  // namespace vindra

namespace vindra::game16 {

class AmbientRelaxingController : public SceneSingleton<AmbientRelaxingController> {
 public:
  Slider* slider_Sea = nullptr;
  Slider* slider_Rain = nullptr;
  Slider* slider_Fire = nullptr;
  Slider* slider_River = nullptr;
  Slider* slider_Bird = nullptr;
  Slider* slider_Star = nullptr;
  Slider* slider_Keyboard = nullptr;
  AudioSource* audio_Sea = nullptr;
  AudioSource* audio_Rain = nullptr;
  AudioSource* audio_Fire = nullptr;
  AudioSource* audio_River = nullptr;
  AudioSource* audio_Bird = nullptr;
  AudioSource* audio_Star = nullptr;
  AudioSource* audio_Keyboard = nullptr;

  void Start() override;

  // Each sets its source's volume to its slider's value.
  void OnValueChange_Sea();
  void OnValueChange_Rain();
  void OnValueChange_Fire();
  void OnValueChange_River();
  void OnValueChange_Bird();
  void OnValueChange_Star();
  void OnValueChange_Keyboard();

  void DescribeFields(FieldWriter& w) const override;
};

}  // namespace vindra::game16
