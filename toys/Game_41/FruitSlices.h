// The fruits as stacks of ready-cut slices: a fruit's outline turned about its axis (local y),
// cut into equal slices, each with skin round its side and the flesh in rings on its cut faces.
#pragma once

#include <optional>
#include <string>

#include "engine/geometry/MeshData.h"

namespace vindra {

struct FruitLook {
  std::string name;
  int slices = 10;      // each kSliceThickness long
  float radius = 0.5f;  // at the widest
  // The radius along the fruit, as a share of `radius`, for s from 0 (the first slice's end) to 1.
  float (*outline)(float s) = nullptr;
  Color skin, tip, rim, flesh, core;  // tip: the skin of the two end slices
  float coreShare = 0.4f;             // of the radius
  std::optional<Color> stem;          // a little stalk on the far end
  vec3 force{0};                      // given to a slice as it is chopped off
};

inline constexpr float kSliceThickness = 0.4f;

// Slice `index` centred on its own origin, its axis along y; vertex colours carry skin and flesh.
MeshData FruitSliceMesh(const FruitLook& look, int index);
// The same slice as a coarse solid, for its collider.
MeshData FruitSliceHull(const FruitLook& look, int index);

}  // namespace vindra
