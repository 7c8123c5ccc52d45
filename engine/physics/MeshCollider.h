// A collider from a mesh: its convex hull, or (not convex) the triangles themselves for static or
// kinematic scenery. Ray hits on it carry the uv of the hit point.
#pragma once

#include <memory>

#include "engine/geometry/MeshData.h"
#include "engine/physics/Collider.h"

namespace vindra {

class MeshCollider : public Collider {
 public:
  const std::shared_ptr<const MeshData>& SharedMesh() const { return _mesh; }
  void SetSharedMesh(std::shared_ptr<const MeshData> mesh);
  // Convex meshes may move on dynamic bodies; a triangle mesh on one is used as its hull, with an error.
  bool Convex() const { return _convex; }
  void SetConvex(bool convex);

  // The uv at `localPoint` (object space) on triangle `triangle` of the mesh; for a triangle index
  // of -1 the triangle nearest to the point is used. (0, 0) without uvs.
  vec2 TextureCoordAt(int triangle, const vec3& localPoint) const;
  // The mesh triangle nearest to `localPoint`, or -1 for an empty mesh.
  int NearestTriangle(const vec3& localPoint) const;

  std::unique_ptr<ColliderShape> BuildShape(const vec3& scale, bool allowConcave) const override;
  vec3 ShapeCenter() const override { return _center; }
  void DescribeFields(FieldWriter& w) const override;
  Component* AddCopyTo(GameObject& to) const override { return to.AddComponent<MeshCollider>(); }

 private:
  std::shared_ptr<const MeshData> _mesh;
  vec3 _center{0};  // centre of the mesh bounds
  bool _convex = false;
};

}  // namespace vindra
