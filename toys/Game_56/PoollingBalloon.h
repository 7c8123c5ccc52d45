// Sends a burst effect back to the balloon wall's pool 2 s after each time it is shown.
#pragma once

#include "engine/core/Component.h"

namespace vindra {

class PoollingBalloon : public Component {
 public:
  static constexpr float kReturnDelay = 2;  // seconds: longer than a burst lives

  // Runs when added to a shown effect and whenever the effect is shown again.
  void OnEnable() override;
  // Parks the effect with the controller and hides it.
  void AddPoolling();
  const MessageTable* Messages() const override;
};

}  // namespace vindra
