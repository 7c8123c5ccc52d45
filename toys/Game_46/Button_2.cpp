// The rocker's toggle.
#include "toys/Game_46/Button_2.h"

#include "engine/core/Transform.h"

namespace vindra {

void Button_2::Action() {
  // While `isChange` is set a press does nothing; this class only reads it.
  if (isChange) return;
  isOpen = !isOpen;
  transform().SetLocalEulerAngles(isOpen ? stateOpen : stateClose);
  // `isOpen` has already flipped, so the clip matches the side just reached.
  CubeControl::PlayShared(isOpen && audioClip1 ? audioClip1 : audioClip);
}

void Button_2::DescribeFields(FieldWriter& w) const {
  w("isChange", isChange);
  w("audioClip", audioClip);
  w("audioClip1", audioClip1);
  w("isOpen", isOpen);
  w("stateOpen", stateOpen);
  w("stateClose", stateClose);
}

}  // namespace vindra
