// The fruit's seeds, its arrival and its count.
#include "toys/Game_5/FruitScript.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "toys/Game_5/Seed.h"
#include "toys/Game_5/SeedRemoveController.h"

namespace vindra {

void FruitScript::Awake() {
  // A fruit without a second child has no seeds.
  if (transform().ChildCount() < 2) return;
  seeds = transform().GetChild(1)->gameObject().GetComponentsInChildren<Seed>(true);
  for (Seed* seed : seeds) seed->OnSetup(*this);
}

// Through the setter: a fruit with nothing to pick moves on at once instead of staying for ever.
void FruitScript::OnEnable() {
  Tweens::Kill(&transform());
  Tweens::DOMove(transform(), _startVector, kSlideSeconds);
  SetNumberSeed(static_cast<int>(seeds.size()));
}

void FruitScript::SetNumberSeed(int value) {
  numberSeed = value;
  if (numberSeed <= 0)
    if (SeedRemoveController* controller = SeedRemoveController::Instance()) controller->OnReset();
}

void FruitScript::OnReset() {
  for (Seed* seed : seeds)
    if (seed) seed->OnReset();
}

void FruitScript::DescribeFields(FieldWriter& w) const {
  w("_startVector", _startVector);
  w.State("seeds", seeds);
  w.State("numberSeed", numberSeed);
}

}  // namespace vindra
