// Ground contacts to the flower.
#include "toys/Game_28/GroungMgr.h"

#include "toys/Game_28/FlowerGame.h"

namespace vindra {

void GroungMgr::OnCollisionEnter(const Collision&) {
  if (flowerGame) flowerGame->OnEnd();
}

void GroungMgr::DescribeFields(FieldWriter& w) const { w("flowerGame", flowerGame); }

}  // namespace vindra
