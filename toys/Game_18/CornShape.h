// The cob's shape: where its kernels sit, the core they sit on and the husk leaves around it. The
// cob stands along y, its front towards -z; angles are measured from the front, towards +x.
#pragma once

#include <vector>

#include "engine/geometry/MeshData.h"

namespace vindra {

struct CornShape {
  float halfLength = 6.2f;    // of the kernel rows
  float kernelRadius = 2.4f;  // of the kernels' centres, at the cob's widest
  float coreRadius = 2.15f;
  int rows = 16;
  int columns = 9;        // across the front, so every kernel faces the finger
  float spanDegrees = 160;  // from the first column to the last
  vec3 kernelSize{0.8f, 0.74f, 0.62f};

  // 1 at the widest, less towards the ends; the top narrows more than the bottom.
  float Taper(float y) const;
  struct KernelPlace {
    vec3 position;
    vec3 outward;
    float scale;
  };
  std::vector<KernelPlace> Kernels() const;

  MeshData KernelMesh() const;
  MeshData Core() const;
  // A husk leaf around the front, centred on `centreDegrees`, `spanDegrees` wide at its base,
  // `lift` off the kernels, narrowing to a tip `tipHeight` above the kernels' top row.
  MeshData Leaf(float centreDegrees, float spanDegrees, float lift, float tipHeight) const;
};

}  // namespace vindra
