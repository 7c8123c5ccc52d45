// The jaws' snap.
#include "toys/Game_5/Tools.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {

void Tool_2_Script::OnTriggerEnter(Collider& other) {
  // A seed touched during the 0.2 s of shutting and opening is ignored, so the tweens are not
  // restarted and the click does not repeat.
  if (!other.gameObject().CompareTag("Item") || isChange || !_right || !_left) return;
  isChange = true;
  ToyShell::PlayOneShot(audioSource, clipSnap);
  Transform& right = _right->transform();
  Transform& left = _left->transform();
  Tweens::DOLocalRotate(right, _effectVectorRight, kSnapSeconds).OnComplete([&right] {
    Tweens::DOLocalRotate(right, vec3(0), kSnapSeconds);
  });
  Tweens::DOLocalRotate(left, _effectVectorLeft, kSnapSeconds).OnComplete([this, &left] {
    // Both jaws take two turns of kSnapSeconds each, so the end of the left one's second turn
    // stands for both.
    Tweens::DOLocalRotate(left, vec3(0), kSnapSeconds).OnComplete([this] { isChange = false; });
  });
}

void Tool_2_Script::OnDisable() {
  for (GameObject* jaw : {_right.Get(), _left.Get()}) {
    if (!jaw) continue;
    // Killed before the angles are set, or a turn still running would move the jaw away from its
    // open pose again.
    Tweens::Kill(&jaw->transform());
    jaw->transform().SetLocalEulerAngles(vec3(0));
  }
  // The left jaw's last tween may have been killed above, and a flag left set would refuse each
  // later touch.
  isChange = false;
}

void Tool_2_Script::DescribeFields(FieldWriter& w) const {
  w("_right", _right);
  w("_left", _left);
  w("_effectVectorRight", _effectVectorRight);
  w("_effectVectorLeft", _effectVectorLeft);
  w.State("isChange", isChange);
  w("audioSource", audioSource);
  w.Show("clipSnap", clipSnap ? clipSnap->name : std::string());
}

}  // namespace vindra
