// The scene-change button.
#include "ui/ButtonIcon.h"

#include "core/LoadingSceneMgr.h"
#include "engine/ui/Button.h"
#include "services/AdsControl.h"

namespace vindra {

// Turns a click into a scene load, run as the continuation of an interstitial when the ads service
// exists and directly otherwise.
void ButtonIcon::Start() {
  if (!btn_Scene) return;
  btn_Scene->onClick.AddListener([this] {
    // Copies both fields at the click, so the continuation never touches this button, which may be
    // gone by then.
    auto change = [name = nameSceneChange, number = numberSceneChange] {
      LoadingSceneMgr* loader = LoadingSceneMgr::Instance();
      if (!loader) return;
      if (number == -1)
        loader->LoadSceneByName(name);
      else
        loader->LoadSceneByIndex(number);
    };
    if (AdsControl* ads = AdsControl::Instance())
      ads->Show_Interstitial(change);
    else
      change();
  });
}

void ButtonIcon::DescribeFields(FieldWriter& w) const {
  w("numberSceneChange", numberSceneChange);
  w("nameSceneChange", nameSceneChange);
  w("btn_Scene", btn_Scene);
}

}  // namespace vindra
