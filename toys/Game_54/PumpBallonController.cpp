// The pump's strokes and the balloon's burst.
#include "toys/Game_54/PumpBallonController.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerOverWidget.h"
#include "toys/Kit/BalloonPictures.h"
#include "toys/Kit/ConfettiBurst.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {

// A tap starts a chain of tweens: Stroke lowers the handle, its completion calls AtBottom, which
// raises the handle and swells the balloon, and the end of the swelling calls BurstCheck. isChange
// shuts out further taps until the handle is home. The swelling takes 0.45 s against the handle's
// 0.5 s, so the burst is settled before the next stroke reads the scale.
void PumpBallonController::Start() {
  if (_spriteRenderer) ShowRandomPicture(*_spriteRenderer, sprites);
  ToyShell::ShowBanner();
}

void PumpBallonController::Update() {
  // A stroke whose handle tween was killed never ends by itself: the pump takes taps again.
  if (isChange && !_handle.IsActive()) isChange = false;
  if (!Input::GetMouseButtonDown(0) || isChange || !_handPump || !_ballonTrans || PointerOverWidget()) return;
  Stroke();
}

// The balloon dips while the handle goes down (0.5 s) ...
void PumpBallonController::Stroke() {
  isChange = true;
  Transform& balloon = _ballonTrans->transform();
  // Ends 0.15 s before the handle reaches the bottom, so AtBottom adds kSwell to a settled scale:
  // 0.15 dips to 0.12, then swells to 0.27.
  Tweens::DOScale(balloon, balloon.LocalScale() - vec3(kDip), 0.35f);
  const Ref<PumpBallonController> self(this);
  _handle = Tweens::DOMove(_handPump->transform(), posEnd, 0.5f).OnComplete([self] {
    if (self) self->AtBottom();
  });
  ToyShell::PlayOneShot(audioSource.Get(), audioClipPump);
}

// ... and swells while it comes back up (0.5 s); the stroke is over when the handle is home.
void PumpBallonController::AtBottom() {
  const Ref<PumpBallonController> self(this);
  if (_handPump) _handle = Tweens::DOMove(_handPump->transform(), posStart, 0.5f).OnComplete([self] {
    if (self) self->isChange = false;
  });
  if (!_ballonTrans) return;
  Transform& balloon = _ballonTrans->transform();
  Tweens::DOScale(balloon, balloon.LocalScale() + vec3(kSwell), 0.45f).OnComplete([self] {
    if (self) self->BurstCheck();
  });
}

void PumpBallonController::BurstCheck() {
  // A stroke gains 0.12 net, so a fresh balloon goes 0.15, 0.27, 0.39, 0.51 and bursts on the
  // third.
  if (!_ballonTrans || !(_ballonTrans->transform().LocalScale().x > kBurstAbove)) return;
  // Kept before the new picture replaces it, so that the shreds take the colour of the balloon
  // that burst.
  const std::shared_ptr<Texture> burst = _spriteRenderer ? _spriteRenderer->sprite : nullptr;
  _ballonTrans->transform().SetLocalScale(vec3(kFreshScale));
  if (_spriteRenderer) ShowRandomPicture(*_spriteRenderer, sprites);
  ToyShell::PlayOneShot(audioSource.Get(), audioClipBroken);
  ToyShell::Haptic();
  // The effect is optional, so the new balloon and the pop come before this test.
  if (!_parEffect) return;
  TintConfetti(*_parEffect, RubberColorOf(burst, sprites, rubberColors));
  Replay(*_parEffect);
}

void PumpBallonController::DescribeFields(FieldWriter& w) const {
  w("audioClipPump", audioClipPump);
  w("audioClipBroken", audioClipBroken);
  w("posStart", posStart);
  w("posEnd", posEnd);
  w("_handPump", _handPump);
  w("_spriteRenderer", _spriteRenderer);
  w("_ballonTrans", _ballonTrans);
  w("_parEffect", _parEffect);
  w("audioSource", audioSource);
  w("sprites", sprites);
  w("rubberColors", rubberColors);
  w.State("isChange", isChange);
  w.Show("_handle", _handle.IsActive());
}

}  // namespace vindra
