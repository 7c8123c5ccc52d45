// The bar's note and its dip.
#include "toys/Game_51/Xylophone.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "toys/Kit/ToyShell.h"

namespace vindra::game51 {

void Xylophone::Start() { _restPosition = transform().LocalPosition(); }

void Xylophone::OnAction() {
  ToyShell::PlayOneShot(audioSource, _audioClip);
  Transform& t = transform();
  Tweens::Kill(&t);
  t.SetLocalPosition(_restPosition - vec3(0, kDipDepth, 0));
  Tweens::DOLocalMove(t, _restPosition, kDipSeconds * 2).SetEase(Ease::OutBack);
}

void Xylophone::DescribeFields(FieldWriter& w) const {
  w("audioSource", audioSource);
  w("_audioClip", _audioClip);
  w.State("_restPosition", _restPosition);
}

}  // namespace vindra::game51
