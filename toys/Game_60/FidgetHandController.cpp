// The hand's controller.
#include "toys/Game_60/FidgetHandController.h"

#include "engine/input/Input.h"

namespace vindra {

void FidgetHandController::UserInput() { static_cast<void>(Input::GetMouseButtonDown(0)); }

void FidgetHandController::DescribeFields(FieldWriter& w) const {
  w("_rangeCheck", _rangeCheck);
  // Writes the mask's inner value rather than the LayerMask object itself; the other fields are
  // passed as they are.
  w("_layerCheck", _layerCheck.value);
  w("mainCamera", mainCamera);
  w("audioSource", audioSource);
}

}  // namespace vindra
