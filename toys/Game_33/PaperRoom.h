// The paper-ball toy's pieces: a small room to throw into, the bin with its scoring zone, and
// a crumpled paper ball.
#pragma once

#include "engine/geometry/MeshData.h"

namespace vindra {

class Transform;

inline constexpr float kBinRadius = 0.5f;
inline constexpr float kBinHeight = 0.85f;
inline constexpr float kPaperBallRadius = 0.13f;

// Floor, walls and a few things to make it a room; every surface a ball can hit has a collider.
void MakePaperRoom();
// The bin, standing on the floor with its opening up: walls and bottom that balls bounce off, and
// the trigger "ScoreZone" tagged "Item" low inside it.
Transform* MakeBin();
// A ball of paper crumpled at random from `seed`: flat facets around the radius.
MeshData MakePaperBall(uint32_t seed);

}  // namespace vindra
