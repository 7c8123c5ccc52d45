// The kinds of fish in the tank, each a low-poly body with a tail, a back fin and eyes, built as
// one mesh with its colours in the vertices. Heads point along -x, the way a fish swims.
#pragma once

#include <array>

#include "engine/geometry/MeshData.h"
#include "engine/math/Math.h"

namespace vindra {

struct FishKind {
  const char* name;
  float length;     // nose to tail tip
  float height;     // of the body
  float thickness;  // side to side
  unsigned body, fins;
};

inline constexpr std::array<FishKind, 4> kFishKinds{{
    {"SunnyFish", 1.0f, 0.62f, 0.24f, 0xffd36e, 0xffa95c},   // round and golden
    {"CoralFish", 1.05f, 0.42f, 0.22f, 0xff9a7a, 0xfff1e6},  // salmon with pale fins
    {"SkyFish", 1.2f, 0.3f, 0.18f, 0x8cc3ff, 0x5f8fe0},      // slender and quick-looking
    {"PlumFish", 0.85f, 0.7f, 0.3f, 0xd5a6f5, 0xf6a6cf},     // a tall little disc
}};

MeshData MakeFishMesh(const FishKind& kind);

}  // namespace vindra
