// The mixer's handlers and its mute that follows the sound switch.
#include "toys/Game_16/AmbientRelaxingController.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Slider.h"
#include "toys/Kit/ToyShell.h"

namespace vindra::game16 {

namespace {

// Copies slider values to the volumes of their sound sources, one handler per pair, all through
// one helper that does nothing if either half is missing. Start only shows the banner and sets up
// the muting; it copies no slider value, so a source keeps the volume it has until its handler
// runs.
void Follow(const Slider* slider, AudioSource* source) {
  if (slider && source) source->SetVolume(slider->Value());
}

}  // namespace

void AmbientRelaxingController::Start() {
  ToyShell::ShowBanner();
  // Nulls are skipped here because MuteWhileSoundOff is given a reference.
  for (AudioSource* source : {audio_Sea, audio_Rain, audio_Fire, audio_River, audio_Bird, audio_Star, audio_Keyboard})
    if (source) ToyShell::MuteWhileSoundOff(*source);
}

// The handlers take no value but read the slider, so it must already hold its new value when they
// are called.
void AmbientRelaxingController::OnValueChange_Sea() { Follow(slider_Sea, audio_Sea); }
void AmbientRelaxingController::OnValueChange_Rain() { Follow(slider_Rain, audio_Rain); }
void AmbientRelaxingController::OnValueChange_Fire() { Follow(slider_Fire, audio_Fire); }
void AmbientRelaxingController::OnValueChange_River() { Follow(slider_River, audio_River); }
void AmbientRelaxingController::OnValueChange_Bird() { Follow(slider_Bird, audio_Bird); }
void AmbientRelaxingController::OnValueChange_Star() { Follow(slider_Star, audio_Star); }
void AmbientRelaxingController::OnValueChange_Keyboard() { Follow(slider_Keyboard, audio_Keyboard); }

// A further sound needs its pair listed here as well as in Start's list, and a handler of its own.
void AmbientRelaxingController::DescribeFields(FieldWriter& w) const {
  w("slider_Sea", slider_Sea);
  w("audio_Sea", audio_Sea);
  w("slider_Rain", slider_Rain);
  w("audio_Rain", audio_Rain);
  w("slider_Fire", slider_Fire);
  w("audio_Fire", audio_Fire);
  w("slider_River", slider_River);
  w("audio_River", audio_River);
  w("slider_Bird", slider_Bird);
  w("audio_Bird", audio_Bird);
  w("slider_Star", slider_Star);
  w("audio_Star", audio_Star);
  w("slider_Keyboard", slider_Keyboard);
  w("audio_Keyboard", audio_Keyboard);
}

}  // namespace vindra::game16
