// The toy rules over the shell's facades.
#include "toys/Kit/ToyShell.h"

#include "data/GameSettingMgr.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "services/AdsControl.h"
#include "services/HapticRequest.h"
#include "services/SoundBase.h"
#include "ui/PlayView.h"

namespace vindra::ToyShell {

// Looks the shell's services up at each call instead of keeping pointers, so toys can run where
// the banner, the settings or the effect player do not exist. Sound state comes from the settings:
// one-shots ask for it when they start, while looping sources are set once and then follow the
// switch through a registered callback.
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
  // Without settings SoundOn reads false, which would mute the source with no switch to bring it
  // back; so the source is left as it is.
  if (!GameSettingMgr::Instance()) return;
  source.SetMute(!SoundOn());
  OnSoundSwitch(source, [source = &source](bool soundOn) { source->SetMute(!soundOn); });
}

void OnSoundSwitch(const Component& owner, std::function<void(bool soundOn)> handler) {
  GameSettingMgr* settings = GameSettingMgr::Instance();
  if (!settings) return;
  // The owner is held as a Ref and tested before the handler runs, which is what lets a handler
  // keep a plain pointer to its owner. Once the owner is gone the entry stays in the list and does
  // nothing.
  settings->OnSoundChange.push_back([owner = Ref<const Component>(&owner), handler = std::move(handler)] {
    const GameSettingMgr* settings = GameSettingMgr::Instance();
    if (owner && settings) handler(!settings->IsSoundOn());
  });
}

void Haptic() { HapticRequest::MediumImpact(); }

Rect OpenScreen(float clearance, bool aboveBanner) {
  const Rect safe = Screen::SafeArea();
  float bottom = safe.y, top = safe.y + safe.height;
  if (const PlayView* overlay = FindObjectOfType<PlayView>())
    for (const Button* button : {overlay->btn_Home, overlay->btn_Sound, overlay->btn_Vibration})
      if (const RectTransform* rect = button ? button->GetComponent<RectTransform>() : nullptr)
        top = std::min(top, rect->ScreenRect().y - clearance);
  if (const AdsControl* ads = FindObjectOfType<AdsControl>(); ads && aboveBanner)
    bottom = std::max(bottom, ads->Return_Height_Banner_OnGame() + clearance);
  // For a safe area from 0 to 1280, buttons down to 1150, a banner 100 high and a clearance of 20,
  // the result runs from 120 to 1130. If the two limits cross, the height is 0, not negative.
  return {safe.x, bottom, safe.width, std::max(0.0f, top - bottom)};
}

}  // namespace vindra::ToyShell
