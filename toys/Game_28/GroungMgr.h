// The ground under the flower: every contact that begins on it tells the flower, which puts its
// petals back once they are all off.
#pragma once

#include "engine/core/Component.h"

namespace vindra {

class FlowerGame;

class GroungMgr : public Component {
 public:
  FlowerGame* flowerGame = nullptr;

  void OnCollisionEnter(const Collision& collision) override;
  void DescribeFields(FieldWriter& w) const override;
};

}  // namespace vindra
