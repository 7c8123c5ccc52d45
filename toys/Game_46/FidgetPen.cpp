// The pen's slide and click.
#include "toys/Game_46/FidgetPen.h"

#include "engine/tween/Tweens.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {

// Each accepted press flips isOpen and slides the pen to that state's local position, while
// presses arriving with isChange set are dropped.
void FidgetPen::Start() { CubeControl::MuteOwnWithTheSoundSwitch(audioSource); }

void FidgetPen::Action() {
  if (isChange) return;
  // Flipped before the tween is made, so the target belongs to the new state: an open pen heads
  // for posEnd.
  isOpen = !isOpen;
  Tween& slide = Tweens::DOLocalMove(transform(), isOpen ? posStart : posEnd, CubeControl::kSlideSeconds);
  CubeControl::OnArrival(slide, isChange, [this] { ToyShell::PlayOneShot(audioSource, audioClip); });
}

void FidgetPen::DescribeFields(FieldWriter& w) const {
  w("posStart", posStart);
  w("posEnd", posEnd);
  w("audioSource", audioSource);
  w("audioClip", audioClip);
  w("isOpen", isOpen);
  w("isChange", isChange);
}

}  // namespace vindra
