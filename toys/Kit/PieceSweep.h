// Taking broken pieces out of play gently: a piece leaves physics and shrinks to nothing, so that a
// heap of shards clears away instead of vanishing from one frame to the next.
#pragma once

namespace vindra {

class GameObject;

namespace PieceSweep {

inline constexpr float kSweepSeconds = 0.35f;

// Takes the object's body and colliders out of physics, or puts them back. Out of physics while it
// changes size: a body rebuilds its shape for every new scale.
void SetPhysical(GameObject& object, bool physical);
// The piece leaves its parent at once (so that whatever holds it no longer counts it, and a holder
// destroyed now does not take it along), shrinks away over `seconds` and is destroyed.
void SweepAway(GameObject& piece, float seconds = kSweepSeconds);

}  // namespace PieceSweep
}  // namespace vindra
