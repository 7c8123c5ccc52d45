// The glow's breath.
#include "toys/Game_34/BulbBreath.h"

#include <cmath>

#include "engine/core/Time.h"

namespace vindra {

// Drives the glass's emission and the halo's size from one cosine wave, timed from the moment the
// bulb was enabled, so a reused bulb starts at its dimmest again.
void BulbBreath::OnEnable() { _phase = Time::Now(); }

void BulbBreath::Update() {
  if (!glass) return;
  // Runs from 0 up to 1 and back; at 1.3 pulses per second a breath takes about 0.77 s.
  const float breath = 0.5f - 0.5f * std::cos(6.2831853f * pulsesPerSecond * (Time::Now() - _phase));
  const float share = low + (high - low) * breath;
  glass->GetMaterial().SetColor("_EmissionColor", Color(warm.r * share, warm.g * share, warm.b * share, 1));
  // With shares from 0.45 to 0.95 the halo's scale moves between about 0.91 and 1.08.
  if (halo) halo->transform().SetLocalScale(vec3(0.75f + 0.35f * share));
}

void BulbBreath::DescribeFields(FieldWriter& w) const {
  w("glass", glass);
  w("halo", halo);
  w("warm", warm);
  w("low", low);
  w("high", high);
  w("pulsesPerSecond", pulsesPerSecond);
  w.State("_phase", _phase);
}

}  // namespace vindra
