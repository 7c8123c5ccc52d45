// The toy's build-list entry.
#include "toys/Game_36/Game_36.h"

#include "toys/Game_36/scene.h"
#include "ui/UIMain.h"

namespace vindra {

ToyEntry Game_36Toy() { return {{"Game_36", UIMain::ReturnName(33), Hex(0xc3b1f3), DrawClickPenIcon}, BuildClickPenScene}; }

}  // namespace vindra
