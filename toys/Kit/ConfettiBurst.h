// The burst of a popped balloon: rubber shreds in the balloon's colour and pastel confetti, as an
// inactive effect that serves as the template of every burst a toy shows.
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/ParticleSystem.h"

namespace vindra {

struct ConfettiDef {
  int count = 40;
  float speed = 5.5f;   // world units per second, the fastest pieces
  float size = 0.26f;   // world units, the largest pieces
  float spread = 0.3f;  // radius of the sphere they start from
};

// An inactive object holding the effect, which plays once when a copy of it is shown.
ParticleSystem* MakeConfettiBurst(const std::string& name, const ConfettiDef& def = {});
// The next burst's colours: the popped rubber's, often, among the confetti's own.
void TintConfetti(ParticleSystem& burst, const Color& rubber);
// Plays the burst afresh from its first piece, whatever is left of an earlier one.
void Replay(ParticleSystem& burst);

}  // namespace vindra
