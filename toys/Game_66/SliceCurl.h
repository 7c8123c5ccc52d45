// The slicing scene's stand-in for its slice shader: bends the mesh of a cut-off piece as its first
// material's "_PointY" runs from 0.1 (knife at rest: flat) to -0.1 (knife at the bottom: curled).
// "_PointX" is the height of the piece's centre; the blade level is that centre plus "_PointY" / 0.1
// half heights; with `bladeAtPointY` (the katana's pieces) "_PointY" is the blade's local height
// itself. Above the level the piece rolls away from its cut face (its smallest local x) around a
// curl of `radius`, like a shaving off a block of soap. Once the piece drops, its mesh
// collider takes the bent shape, so that it tumbles like it looks, and its tag becomes
// `droppedTag`: it is cut off for good, and a knife still held down must not cut it again as it
// tumbles past the blade.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/geometry/MeshData.h"

namespace vindra {

class Mesh;

class SliceCurl : public Component {
 public:
  float radius = 3.5f;  // local units
  bool bladeAtPointY = false;
  std::string droppedTag = "Sliced";

  // Where a point of the flat piece goes for a blade `level`, with the cut face at x = `cutX`.
  static vec3 Curl(const vec3& point, float level, float cutX, float radius);

  void LateUpdate() override;
  void DescribeFields(FieldWriter& w) const override;
  Component* AddCopyTo(GameObject& to) const override { return to.AddComponent<SliceCurl>(); }

 private:
  void Bend(float pointY, float center);
  void SettleOnceDropped();
  MeshData CoarseCurledHull() const;

  std::shared_ptr<Mesh> _mesh;  // this piece's own mesh, once it bends
  std::vector<vec3> _flat;      // its vertices before bending
  Bounds _flatBounds;
  float _appliedPointY = 0.1f;
  float _appliedLevel = 0;
  bool _dropped = false;
};

}  // namespace vindra
