// The burst's timed return to the pool.
#include "toys/Game_56/PoollingBalloon.h"

#include "engine/core/GameObject.h"
#include "toys/Game_56/BalloonController.h"

namespace vindra {

void PoollingBalloon::OnEnable() {
  // One pending return at a time, or the pool would hold the effect twice.
  CancelInvoke("AddPoolling");
  Invoke("AddPoolling", kReturnDelay);
}

void PoollingBalloon::AddPoolling() {
  if (BalloonController* controller = BalloonController::Instance()) controller->AddPoolling(&gameObject());
  gameObject().SetActive(false);
}

const MessageTable* PoollingBalloon::Messages() const {
  static const MessageTable table = MessageTable().On("AddPoolling", &PoollingBalloon::AddPoolling);
  return &table;
}

}  // namespace vindra
