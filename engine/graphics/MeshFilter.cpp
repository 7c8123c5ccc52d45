// Mesh instancing and the dump's mesh section.
#include "engine/graphics/MeshFilter.h"

#include <nlohmann/json.hpp>

namespace vindra {

Mesh* MeshFilter::GetMesh() {
  if (!sharedMesh) return nullptr;
  if (!_instanced) {
    sharedMesh = std::make_shared<Mesh>(*sharedMesh);
    _instanced = true;
  }
  return sharedMesh.get();
}

// A copy shares the mesh until it asks for its own instance.
void MeshFilter::DescribeFields(FieldWriter& w) const {
  w("sharedMesh", sharedMesh);
  w.State("_instanced", _instanced);
}

void MeshFilter::DescribeObject(nlohmann::ordered_json& entry) const {
  if (!sharedMesh) return;
  const Bounds& b = sharedMesh->LocalBounds();
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(sharedMesh->PositionHash()));
  entry["mesh"] = {{"name", sharedMesh->name},
                   {"vertexCount", sharedMesh->VertexCount()},
                   {"bounds", {{"center", {b.center.x, b.center.y, b.center.z}}, {"size", {b.size().x, b.size().y, b.size().z}}}},
                   {"hash", hash},
                   {"maxDisplacement", sharedMesh->MaxDisplacement()}};
}

}  // namespace vindra
