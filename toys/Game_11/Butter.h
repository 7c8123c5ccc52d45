// One pat of butter: spread by the first touch of a cycle (a smear picture, a sound, a tick and
// one more on the counter), and laid fresh again by the reset.
#pragma once

#include "engine/core/Component.h"
#include "toys/Game_11/ButterData.h"

namespace vindra::game11 {

class Butter : public Component {
 public:
  // How long a fresh pat takes to settle into place at a reset.
  static constexpr float kSettleSeconds = 0.3f;

  ButterData _butterData;

  void OnHit();
  void OnReset();

  const MessageTable* Messages() const override;
  void DescribeFields(FieldWriter& w) const override;
};

}  // namespace vindra::game11
