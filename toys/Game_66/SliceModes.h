// The slicing toy's two modes, chosen with the tabs at the bottom: the knife, which the slicing
// controller brings down while the screen is held, and the katana, moved with two sliders. Each
// mode has its own station in the scene; a tab turns the camera to it, shows its controls and runs
// only its own controller, so that a hold on the screen in katana mode moves no knife.
#pragma once

#include "engine/graphics/Camera.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "toys/Game_66/AsmrSlicingController.h"

namespace vindra {

class SliceModes : public Component {
 public:
  Ref<Camera> camera;
  vec3 katanaOffset{0};  // from the knife station's view to the katana station's
  Ref<AsmrSlicingController> knife;
  Ref<GameObject> knifeControls;   // shown in knife mode
  Ref<GameObject> katanaControls;  // shown in katana mode
  Ref<UiImage> knifeTab;           // the tabs' faces and labels: the chosen one is lit
  Ref<UiImage> katanaTab;
  Ref<Text> knifeLabel;
  Ref<Text> katanaLabel;

  void Start() override;
  void ShowKnife() { Show(false); }
  void ShowKatana() { Show(true); }

  void DescribeFields(FieldWriter& w) const override;

 private:
  void Show(bool katana);
  void Light(UiImage* tab, Text* label, bool lit) const;

  vec3 _knifeView{0};  // the camera's position at the knife station
  bool _katana = false;
};

}  // namespace vindra
