// The phone's back button (Escape on a desktop): inside a toy it acts as the home button, on the
// home screen it quits the app; an interstitial it closes, and while a scene loads it does nothing.
#pragma once

#include "engine/core/Component.h"

namespace vindra {

class BackButtonHandler : public Component {
 public:
  void Update() override;
};

}  // namespace vindra
