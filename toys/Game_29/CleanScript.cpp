// Restoring a wiped pane.
#include "toys/Game_29/CleanScript.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/ChangeCounter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/PaintableTexture.h"
#include "engine/tween/Tweens.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {

// Polls the change counter each frame and refogs the pane once it reads clean. Restore swaps the
// texture back, then sets a latch that Update clears on the first frame that no longer reads
// clean.
void CleanScript::Start() { ToyShell::ShowBanner(); }

void CleanScript::Update() {
  if (!p3DChangeCounter || !p3DPaintableTexture) return;
  const bool clean = p3DChangeCounter->Ratio() < kCleanRatio;
  if (_waitForRise) {
    _waitForRise = clean;
    return;
  }
  if (clean) Restore();
}

void CleanScript::Restore() {
  p3DPaintableTexture->Replace();
  ++_restores;
  _waitForRise = true;
  ToyShell::PlayOneShot(audioSource, clipClean);
  // The fog layer is optional: without it the texture and chime still happen, only the fade is
  // skipped.
  if (!fog) return;
  Material& mist = fog->GetMaterial();
  // Hidden at once, so the restored fog does not flash at full strength before the fade.
  mist.color.a = 0;
  // The callback keeps a reference to the material, which must therefore outlive the fade.
  Tweens::Float(0, 1, kFogReturnSeconds, [&mist](float alpha) { mist.color.a = alpha; }).SetTarget(fog);
}

void CleanScript::DescribeFields(FieldWriter& w) const {
  w("p3DChangeCounter", p3DChangeCounter);
  w("p3DPaintableTexture", p3DPaintableTexture);
  w("fog", fog);
  w("audioSource", audioSource);
  w("clipClean", clipClean);
  w.State("_waitForRise", _waitForRise);
  w.State("_restores", _restores);
}

}  // namespace vindra
