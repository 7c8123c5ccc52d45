// The seed toy's three fruits as they are drawn: a watermelon slice, a papaya half and a
// strawberry, each a few flat, softly bevelled layers facing the viewer (towards -z), and the
// places of its seeds on its front.
#pragma once

#include <string>
#include <vector>

#include "engine/geometry/MeshData.h"

namespace vindra {

struct FruitLayer {
  std::string name;
  MeshData mesh;
  Color color;
  float gloss;
};

struct FruitLook {
  std::string name;
  std::vector<FruitLayer> layers;  // back to front
  MeshData seed;
  Color seedColor;
  float seedGloss;
  float seedRadius;  // of its trigger
  std::vector<vec3> seedPlaces;
  std::vector<float> seedTurns;  // degrees about the view, one per place
};

FruitLook Watermelon();
FruitLook Papaya();
FruitLook Strawberry();

}  // namespace vindra
