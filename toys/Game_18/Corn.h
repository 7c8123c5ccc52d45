// One kernel of the cob: "OnHit" pops it (a burst, then hidden and no longer found by a rub), a
// reset puts it back.
#pragma once

#include "engine/core/Component.h"

namespace vindra {

class BoxCollider;
class ParticleSystem;
class Renderer;

class Corn : public Component {
 public:
  ParticleSystem* _par = nullptr;  // the pop burst; the kernel's own when missing at a reset

  void Awake() override;
  void OnHit();
  void OnReset();

  const MessageTable* Messages() const override;
  void DescribeFields(FieldWriter& w) const override;

 private:
  Renderer* _renderer = nullptr;
  BoxCollider* _boxCollider = nullptr;
};

}  // namespace vindra
