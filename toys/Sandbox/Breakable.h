// A sandbox object that a tap cuts in two (one tap) or shatters (the next), with the geometry
// kits: the pieces fall with physics, and the object comes back a little later.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/geometry/MeshData.h"

namespace vindra {
class Material;
}

namespace vindra::sandbox {

class Breakable : public Component {
 public:
  std::shared_ptr<Material> outside;
  std::shared_ptr<Material> inside;  // the cut faces
  float regrowSeconds = 4;
  int breaks = 0;

  void Awake() override;
  void Update() override;
  void DescribeFields(FieldWriter& w) const override;

 private:
  void Break(const vec3& worldPoint);
  void Slice(const vec3& worldPoint);
  void Shatter(const vec3& worldPoint);
  void SpawnPiece(MeshData mesh, float mass, const vec3& push);
  void Regrow();
  void RestoreWhole();
  const MessageTable* Messages() const override;
  vec3 _scale{1};
  bool _pending = false;  // a slice is on its way back from its job
};

}  // namespace vindra::sandbox
