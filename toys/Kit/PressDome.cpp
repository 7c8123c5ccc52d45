// A press cell's dome.
#include "toys/Kit/PressDome.h"

#include "engine/procedural/DomeCell.h"
#include "engine/procedural/MeshMerge.h"

namespace vindra {

// Builds a dome bulging towards +z and bakes the rim offset into its vertices, leaving the
// object's transform free.
std::shared_ptr<Mesh> MakePressDome(float height, float rimZ) {
  DomeCellDef dome;
  dome.height = height;
  dome.rings = 6;
  dome.bulgeTowardMinusZ = false;
  return Mesh::Make(TransformMesh(MakeDomeCell(dome), glm::translate(mat4(1), vec3(0, 0, rimZ))), "Dome");
}

}  // namespace vindra
