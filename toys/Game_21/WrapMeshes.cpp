// A low dome, and the same dome pressed almost flat with a few soft creases round its middle.
#include "toys/Game_21/WrapMeshes.h"

#include "engine/procedural/DomeCell.h"

namespace vindra::game21 {

namespace {

constexpr float kHeight = 0.5f;
constexpr float kFlattened = 0.16f;  // of the height left after the pop
constexpr float kCrease = 0.07f;
constexpr int kCreases = 7;

}  // namespace

WrapBubbleMeshes MakeWrapBubble() {
  DomeCellDef dome;
  dome.height = kHeight;
  dome.rings = 6;
  dome.segments = 24;
  dome.bulgeTowardMinusZ = false;
  dome.doubleSided = false;
  MeshData whole = MakeDomeCell(dome);
  MeshData popped = whole;
  for (vec3& v : popped.vertices) {
    const float r = std::min(1.0f, glm::length(vec2(v)));
    const float angle = std::atan2(v.y, v.x);
    // Zero at the rim, which stays on the film, and at the centre.
    const float crease = kCrease * std::sin(kCreases * angle + 5 * r) * 4 * r * (1 - r);
    v.z = v.z * kFlattened + crease * kHeight;
  }
  popped.RecalculateNormals();
  return {Mesh::Make(std::move(whole), "Wrap bubble"), Mesh::Make(std::move(popped), "Wrap bubble popped")};
}

}  // namespace vindra::game21
