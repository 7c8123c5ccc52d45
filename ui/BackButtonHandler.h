// The phone's back button (Escape on a desktop): inside a toy it acts as the home button, on the
// home screen it quits the app.
#pragma once

#include "engine/core/Component.h"

namespace vindra {

class BackButtonHandler : public Component {
 public:
  void Update() override;
};

}  // namespace vindra
