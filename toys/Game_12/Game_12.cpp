// The toy's build-list entry.
#include "toys/Game_12/Game_12.h"

#include "toys/Game_12/scene.h"
#include "ui/UIMain.h"

namespace vindra {

ToyEntry Game_12Toy() { return {{"Game_12", UIMain::ReturnName(3), Hex(0xa8e6cf), DrawSpinnerIcon}, BuildSpinnerScene}; }

}  // namespace vindra
