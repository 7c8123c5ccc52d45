// A toy button of the home menu: behind an interstitial it switches to the in-toy overlay,
// records and reports the toy's start and loads its scene.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace vindra {

class Button;

class ButtonUI : public Component {
 public:
  std::string nameChange;  // the toy's name (analytics, settings, and the scene when numberScene is -1)
  int numberScene = -1;    // build number of the toy's scene, or -1 to load `nameChange` by name
  Button* btn_Scene = nullptr;

  void Start() override;
  void DescribeFields(FieldWriter& w) const override;

 private:
  void LaunchToy();
};

}  // namespace vindra
