// The switch board's input: a tap flicks whatever switch it hits, by the message "Do_Action";
// the toy's own home button goes home as the overlay's does.
#pragma once

#include "toys/Game_10/Action_Raycast.h"

namespace vindra {

class GamePlay_1 : public Action_Raycast {
 public:
  void Start() override;
  void Update() override;
  // Sends "Do_Action" to the object hit.
  void Action_GamePlay(const RaycastHit& raycastHit);
  void HomeBtn();
};

}  // namespace vindra
