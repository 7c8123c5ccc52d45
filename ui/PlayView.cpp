// The in-toy overlay's buttons.
#include "ui/PlayView.h"

#include "core/LoadingSceneMgr.h"
#include "data/GameSettingMgr.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "services/AdsControl.h"
#include "services/AnalyticsMgr.h"
#include "ui/ViewMgr.h"

namespace vindra {

// Turns the overlay's buttons into actions: home leaves the toy, while sound and vibration flip a
// setting in GameSettingMgr. The on or off state lives only there, so the icons are read back from
// it after each toggle and at each set-up. Leaving takes the same path from the overlay's button
// and from a toy's own. The buttons must be assigned before Start runs, as it attaches the
// listeners to them directly.
void PlayView::Start() {
  btn_Home->onClick.AddListener([this] { GoHome(); });
  btn_Sound->onClick.AddListener([this] { ToggleSound(); });
  btn_Vibration->onClick.AddListener([this] { ToggleVibration(); });
}

void PlayView::ShowIcons() {
  GameSettingMgr* settings = GameSettingMgr::Instance();
  if (!settings) return;
  _iconSound->sprite = settings->IsSoundOn() ? _sprite_Sound_On : _sprite_Sound_Off;
  _iconVibration->sprite = settings->IsVibration() ? _sprite_Vibration_On : _sprite_Vibration_Off;
}

void PlayView::On_Setup(const ParamView*) { ShowIcons(); }

void PlayView::On_Hide() {
  if (AdsControl* ads = AdsControl::Instance()) ads->Hide_Banner_OnGame();
}

void PlayView::ToggleSound() {
  if (GameSettingMgr* settings = GameSettingMgr::Instance()) settings->SetIsSoundOn(!settings->IsSoundOn());
  ShowIcons();
}

void PlayView::ToggleVibration() {
  if (GameSettingMgr* settings = GameSettingMgr::Instance()) settings->SetIsVibration(!settings->IsVibration());
  ShowIcons();
}

void PlayView::GoHome() {
  // Captures nothing and looks up each manager when it runs, so it does not depend on this overlay
  // if the interstitial calls it later.
  auto goHome = [] {
    GameSettingMgr* settings = GameSettingMgr::Instance();
    if (settings) settings->ClearListernerOnSoundChange();
    if (ViewMgr* views = ViewMgr::Instance()) views->SwitchView(ViewIndex::StartView);
    // The difference from the start time stored by OpenToy is divided by 60, so 90 is sent as 1.5.
    if (settings)
      if (AnalyticsMgr* analytics = AnalyticsMgr::Instance())
        analytics->Analytics_SendEvent_LevelTimePlay(settings->NameLevelPlay(),
                                                     (Time::Now() - settings->TimeStartLevel()) / 60.0f);
    if (LoadingSceneMgr* loader = LoadingSceneMgr::Instance())
      loader->StartCoroutine(loader->LoadSceneByIndexProgress(1, {}));
  };
  // Without an ads manager the way home must still work, so the same function runs at once.
  if (AdsControl* ads = AdsControl::Instance())
    ads->Show_Interstitial(goHome);
  else
    goHome();
}

void PlayView::GoHomeFromToy() {
  ViewMgr* views = ViewMgr::Instance();
  // A missing manager, a view that was never created and a view of another type all give null
  // here. Each ends in the log line, and the player stays in the toy.
  if (auto* overlay = views ? dynamic_cast<PlayView*>(views->GetView(ViewIndex::PlayView)) : nullptr)
    overlay->GoHome();
  else
    Debug::LogError("PlayView == null.");
}

void PlayView::DescribeFields(FieldWriter& w) const {
  BaseView::DescribeFields(w);
  w("btn_Home", btn_Home);
  w("btn_Sound", btn_Sound);
  w("btn_Vibration", btn_Vibration);
  w("_iconSound", _iconSound);
  w("_iconVibration", _iconVibration);
  auto name = [](const std::shared_ptr<Texture>& sprite) { return sprite ? sprite->name : std::string(); };
  w.Show("_sprite_Sound_On", name(_sprite_Sound_On));
  w.Show("_sprite_Sound_Off", name(_sprite_Sound_Off));
  w.Show("_sprite_Vibration_On", name(_sprite_Vibration_On));
  w.Show("_sprite_Vibration_Off", name(_sprite_Vibration_Off));
}

}  // namespace vindra
