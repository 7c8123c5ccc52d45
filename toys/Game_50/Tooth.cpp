// A tooth's push.
#include "toys/Game_50/Tooth.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "toys/Game_50/CrocodileController.h"

namespace vindra {

void Tooth::Awake() {
  defaultState = transform().Position();
  activeState = defaultState - transform().Forward();
}

void Tooth::OnReset(bool isFalse) {
  isfalse = isFalse;
  // A push still moving would otherwise end down in the new game, and might bite there.
  Tweens::Kill(&transform());
  transform().SetPosition(defaultState);
}

void Tooth::OnClick() {
  Tweens::DOMove(transform(), activeState, kPushSeconds).OnComplete([this] {
    CrocodileController* crocodile = CrocodileController::Instance();
    if (!crocodile) return;
    if (isfalse) crocodile->Bite();
    crocodile->PlayAudioTooth();
  });
}

void Tooth::DescribeFields(FieldWriter& w) const {
  w.State("isfalse", isfalse);
  w.State("defaultState", defaultState);
  w.State("activeState", activeState);
}

}  // namespace vindra
