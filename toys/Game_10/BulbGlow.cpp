// Following the light.
#include "toys/Game_10/BulbGlow.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SpriteRenderer.h"

namespace vindra {

// Start jumps to the level that matches the light, and Update then moves it towards 1 or 0 and has
// Show scale the emission and the halo's alpha by it.
void BulbGlow::Start() {
  _level = light && light->Enabled() ? 1.0f : 0.0f;
  Show();
}

void BulbGlow::Update() {
  const float target = light && light->Enabled() ? 1.0f : 0.0f;
  if (_level == target) return;
  const float step = Time::DeltaTime() / kFadeSeconds;
  // The clamp lands exactly on the target, so the equality test above can end the fade; at 0.03 s
  // a frame each step is 0.25.
  _level = target > _level ? std::min(target, _level + step) : std::max(target, _level - step);
  Show();
}

void BulbGlow::Show() {
  if (glass) glass->GetMaterial().SetColor("_EmissionColor", glowColor * _level);
  if (halo) halo->color = Color(vec3(haloColor), haloColor.a * _level);
}

void BulbGlow::DescribeFields(FieldWriter& w) const {
  w("light", light);
  w("glass", glass);
  w("halo", halo);
  w("glowColor", glowColor);
  w("haloColor", haloColor);
  w.State("_level", _level);
}

}  // namespace vindra
