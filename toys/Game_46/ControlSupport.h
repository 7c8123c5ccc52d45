// What the cube's controls share: their two messages, one-shots through the cube's shared source,
// their own looping sources under the sound switch, slides that click when they arrive, and the
// rotary click.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/FieldWriter.h"
#include "engine/core/Messages.h"

namespace vindra {

class AudioSource;
struct AudioClip;
class Transform;
class Tween;

namespace CubeControl {

using Clip = std::shared_ptr<const AudioClip>;

inline constexpr float kSlideSeconds = 0.1f;
inline constexpr float kTurnSeconds = 0.5f;
inline constexpr float kTurnDegrees = 30;

// The "Action" (finger down on the control) and "DeAction" (lifted) operations of control class T.
template <class T>
const MessageTable* Messages() {
  static const MessageTable table = MessageTable().On("Action", &T::Action).On("DeAction", &T::DeAction);
  return &table;
}

// `clip` once through the cube controller's shared source, while sound is on.
void PlayShared(const Clip& clip);
// A control's own source follows the sound switch (none: nothing to do).
void MuteOwnWithTheSoundSwitch(AudioSource* source);
// A control's own looping source: started, or resumed where it paused, only while sound is on.
void StartOwn(AudioSource* source);
void PauseOwn(AudioSource* source);

// When `slide` arrives, `isChange` clears and `arrived` runs (the control's click).
void OnArrival(Tween& slide, bool& isChange, std::function<void()> arrived);
// Unless `isChange` shows it still turning: 30° on about local z in half a second by the shortest
// way, its own source running meanwhile, or else one click of `clip` through the shared source.
void TurnOneClick(Transform& control, bool& isChange, AudioSource* ownSource, const Clip& clip);

// "Action" of a control that either clicks round or slides between two places (ButtonClick,
// ButtonClickVector): unless turning, a rotary click, or else the other place, reached by
// `slideTo(isOpen)`, with a click through the shared source on arrival.
template <class Control>
void ClickOrSlide(Control& c, const std::function<Tween&(bool isOpen)>& slideTo) {
  if (c.isChange) return;
  if (c.buttonType == Control::ButtonType::Rotate) {
    TurnOneClick(c.transform(), c.isChange, c.audioSource, c.audioClip);
    return;
  }
  c.isOpen = !c.isOpen;
  OnArrival(slideTo(c.isOpen), c.isChange, [&c] { PlayShared(c.audioClip); });
}

// Their fields, alike but for the type of their two places.
template <class Control>
void DescribeClickOrSlide(const Control& c, FieldWriter& w) {
  w("audioSource", c.audioSource);
  w("audioClip", c.audioClip);
  w("isOpen", c.isOpen);
  w("isChange", c.isChange);
  w("_default", c._default);
  w("_destination", c._destination);
  w("buttonType", c.buttonType);
}

}  // namespace CubeControl
}  // namespace vindra
