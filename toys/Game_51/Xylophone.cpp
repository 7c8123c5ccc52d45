// The bar's note and its dip.
#include "toys/Game_51/Xylophone.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "toys/Kit/ToyShell.h"

namespace vindra::game51 {

// A strike plays the clip, drops the bar at once, and lets one tween bring its position back and
// another its colour. Both end at the values saved in Start, not at the current ones, so quick
// repeated strikes never leave the bar lower or paler. Start must therefore run before the first
// strike.
void Xylophone::Start() {
  _restPosition = transform().LocalPosition();
  if (const MeshRenderer* renderer = GetComponent<MeshRenderer>()) _restColor = renderer->SharedMaterial()->color;
}

void Xylophone::OnAction() {
  ToyShell::PlayOneShot(audioSource, _audioClip);
  Transform& t = transform();
  Tweens::Kill(&t);
  t.SetLocalPosition(_restPosition - vec3(0, kDipDepth, 0));
  Tweens::DOLocalMove(t, _restPosition, kDipSeconds * 2).SetEase(Ease::OutBack);
  Glow();
}

// The struck bar lights up and fades back to its colour as its note dies away.
void Xylophone::Glow() {
  MeshRenderer* renderer = GetComponent<MeshRenderer>();
  if (!renderer) return;
  // The fade is targeted at this component, so stopping it leaves the spring-back, which OnAction
  // kills by the transform, undisturbed.
  Tweens::Kill(this);
  Material& material = renderer->GetMaterial();
  const Color lit = Math::Lerp(_restColor, Colors::white, kGlow), rest = _restColor;
  Tweens::Float(0, 1, kGlowSeconds, [&material, lit, rest](float t) { material.color = Math::Lerp(lit, rest, t); })
      .SetEase(Ease::OutQuad)
      .SetTarget(this, this);
}

void Xylophone::DescribeFields(FieldWriter& w) const {
  w("audioSource", audioSource);
  w("_audioClip", _audioClip);
  w.State("_restPosition", _restPosition);
  w.State("_restColor", _restColor);
}

}  // namespace vindra::game51
