// The toy rules over the shell's facades.
#include "toys/Kit/ToyShell.h"

#include "data/GameSettingMgr.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Objects.h"
#include "services/AdsControl.h"
#include "services/HapticRequest.h"
#include "services/SoundBase.h"

namespace vindra::ToyShell {

void ShowBanner() {
  if (AdsControl* ads = FindObjectOfType<AdsControl>()) ads->Show_Banner_OnGame();
}

bool SoundOn() {
  const GameSettingMgr* settings = GameSettingMgr::Instance();
  return settings && settings->IsSoundOn();
}

void PlayOneShot(AudioSource* source, const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
  if (source && clip && SoundOn()) source->PlayOneShot(clip, volumeScale);
}

void PlayEffect(const std::shared_ptr<const AudioClip>& clip) {
  if (SoundBase* effects = SoundBase::Instance(); effects && clip) effects->Play_Audio_Effect(clip);
}

void MuteWhileSoundOff(AudioSource& source) {
  GameSettingMgr* settings = GameSettingMgr::Instance();
  if (!settings) return;
  source.SetMute(!settings->IsSoundOn());
  // The switch's callbacks run while IsSoundOn still reads the old value: the new mute is that value.
  settings->OnSoundChange.push_back([source = Ref<AudioSource>(&source)] {
    const GameSettingMgr* settings = GameSettingMgr::Instance();
    if (source && settings) source->SetMute(settings->IsSoundOn());
  });
}

void Haptic() { HapticRequest::MediumImpact(); }

}  // namespace vindra::ToyShell
