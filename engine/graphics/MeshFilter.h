// Holds the mesh an object draws (and that colliders and toys read or deform).
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/graphics/Mesh.h"

namespace vindra {

class MeshFilter : public Component {
 public:
  std::shared_ptr<Mesh> sharedMesh;

  // This object's own instance of the mesh, copied from the shared one on first use, so that
  // deforming it never changes another object that shares the source.
  Mesh* GetMesh();
  const Mesh* CurrentMesh() const { return sharedMesh.get(); }

  void DescribeFields(FieldWriter& w) const override;
  void DescribeObject(nlohmann::ordered_json& entry) const override;
  Component* AddCopyTo(GameObject& to) const override { return to.AddComponent<MeshFilter>(); }

 private:
  bool _instanced = false;
};

}  // namespace vindra
