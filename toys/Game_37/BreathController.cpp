// The breathing cycle.
#include "toys/Game_37/BreathController.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {

void BreathController::Start() {
  ToyShell::ShowBanner();
  StartCoroutine(Breathe());
}

// Each cycle starts afresh after the last, as a loop in one routine rather than a new routine
// started by the old one: nothing builds up however long the toy stays open.
Routine BreathController::Breathe() {
  while (true) {
    ++_cycles;
    BeginPhase("Breath In", kInScale, kInSeconds, audio_breathIn);
    co_await WaitForSeconds{kInSeconds};
    BeginPhase("Breath Out", 1, kOutSeconds, audio_breathOut);
    co_await WaitForSeconds{kOutSeconds};
  }
}

// The phase before ends exactly at its own scale, so the circle is at 1.3 when "Breath Out" shows
// and at 1 when "Breath In" does, whatever rounding the frames' times carry.
void BreathController::BeginPhase(const char* label, float scale, float seconds,
                                  const std::shared_ptr<const AudioClip>& cue) {
  _scaling.Kill(true);
  if (textBreath) textBreath->text = label;
  if (rectImage) _scaling = Tweens::DOScale(rectImage->transform(), scale, seconds);
  ToyShell::PlayOneShot(audioSource, cue);
  ToyShell::Haptic();
}

void BreathController::DescribeFields(FieldWriter& w) const {
  w("rectImage", rectImage);
  w("textBreath", textBreath);
  w("audioSource", audioSource);
  w("audio_breathIn", audio_breathIn);
  w("audio_breathOut", audio_breathOut);
  w.State("_cycles", _cycles);
}

}  // namespace vindra
