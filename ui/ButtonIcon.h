// A plain scene-change button: behind an interstitial it loads a scene, with no view switch and
// no analytics.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace vindra {

class Button;

class ButtonIcon : public Component {
 public:
  int numberSceneChange = -1;
  std::string nameSceneChange = "-1";
  Button* btn_Scene = nullptr;

  void Start() override;
  void DescribeFields(FieldWriter& w) const override;
};

}  // namespace vindra
