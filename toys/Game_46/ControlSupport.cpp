// The controls' shared sound rules and motions.
#include "toys/Game_46/ControlSupport.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "toys/Game_46/FixgetCubeController.h"
#include "toys/Kit/ToyShell.h"

namespace vindra::CubeControl {

void PlayShared(const Clip& clip) {
  if (FixgetCubeController* cube = FixgetCubeController::Instance()) ToyShell::PlayOneShot(cube->audioSource, clip);
}

void MuteOwnWithTheSoundSwitch(AudioSource* source) {
  if (source) ToyShell::MuteWhileSoundOff(*source);
}

void StartOwn(AudioSource* source) {
  // A source already running is left alone, so a repeated call doesn't restart its loop.
  if (!source || !ToyShell::SoundOn() || source->IsPlaying()) return;
  if (source->IsPaused())
    source->UnPause();
  else
    source->Play();
}

void PauseOwn(AudioSource* source) {
  if (source && source->IsPlaying()) source->Pause();
}

void OnArrival(Tween& slide, bool& isChange, std::function<void()> arrived) {
  // The callback keeps a reference to `isChange`, so the flag's owner must outlive the slide. The
  // flag is only cleared here, not set.
  slide.OnComplete([&isChange, arrived = std::move(arrived)] {
    isChange = false;
    arrived();
  });
}

void TurnOneClick(Transform& control, bool& isChange, AudioSource* ownSource, const Clip& clip) {
  if (isChange) return;
  isChange = true;
  // The target is counted from the current angle, which is why a turning control must refuse
  // presses: one at 40° would aim for 70° and leave the 30° steps for good.
  const float z = control.LocalEulerAngles().z;
  Tweens::DOLocalRotate(control, {0, 0, z + kTurnDegrees}, kTurnSeconds).OnComplete([&isChange, ownSource] {
    isChange = false;
    PauseOwn(ownSource);
  });
  // A control with its own source sounds for the whole turn and is paused by the callback above;
  // `clip` is then ignored.
  if (ownSource)
    StartOwn(ownSource);
  else
    PlayShared(clip);
}

}  // namespace vindra::CubeControl
