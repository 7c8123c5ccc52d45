// What every toy asks of the shell, each rule written once: the in-toy banner, sounds that play
// only while sound is on, looping sources muted while it is off, the haptic tick that only
// vibrates while vibration is on, and the part of the screen the shell's widgets leave free.
#pragma once

#include <functional>
#include <memory>

#include "engine/math/Math.h"

namespace vindra {

class AudioSource;
struct AudioClip;
class Component;

namespace ToyShell {

// The bottom banner, asked for once when the toy's scene starts, if the advertising facade exists.
void ShowBanner();

// IsSoundOn: whether a gated sound may play now (false when the settings are missing).
bool SoundOn();
// `clip` once on `source`, overlapping what still sounds, while sound is on.
void PlayOneShot(AudioSource* source, const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1);
// `clip` once on the shell's shared effect player, which outlives the toy's objects (a sound of
// something that is destroyed at once), while sound is on.
void PlayEffect(const std::shared_ptr<const AudioClip>& clip);
// Keeps a toy's own looping source muted while sound is off: muted now from IsSoundOn, then
// following every sound switch for the rest of the visit.
void MuteWhileSoundOff(AudioSource& source);
// Calls `handler` with the new state at every sound switch of this visit, while `owner` lives.
// The switch's callbacks run while IsSoundOn still reads the old value; the handler gets the new one.
void OnSoundSwitch(const Component& owner, std::function<void(bool soundOn)> handler);

// The medium-impact haptic, while vibration is on.
void Haptic();

// The screen a toy may use, in pixels (y up): the safe area below the overlay's buttons and, with
// `aboveBanner`, above the banner's strip, `clearance` pixels away from each of those widgets.
Rect OpenScreen(float clearance, bool aboveBanner);

}  // namespace ToyShell

}  // namespace vindra
