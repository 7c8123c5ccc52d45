// Launching a toy.
#include "ui/ButtonUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "services/AdsControl.h"
#include "ui/ToyLauncher.h"

namespace vindra {

void ButtonUI::Start() {
  btn_Scene = GetComponent<Button>();
  if (btn_Scene) btn_Scene->onClick.AddListener([this] { LaunchToy(); });
}

void ButtonUI::LaunchToy() {
  // The continuation may run after this button's scene is gone: it captures values, not `this`.
  auto launch = [name = nameChange, number = numberScene] { OpenToy(name, number); };
  if (AdsControl* ads = AdsControl::Instance())
    ads->Show_Interstitial(launch);
  else
    launch();
}

void ButtonUI::DescribeFields(FieldWriter& w) const {
  w("nameChange", nameChange);
  w("numberScene", numberScene);
  w("btn_Scene", btn_Scene);
}

}  // namespace vindra
