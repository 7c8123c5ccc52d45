// A collider's Bullet shape with whatever the shape reads from (private to engine/physics).
#pragma once

#include <btBulletCollisionCommon.h>

#include <memory>
#include <vector>

namespace vindra {

struct ColliderShape {
  std::unique_ptr<btCollisionShape> shape;
  // Triangle meshes only: the arrays Bullet reads in place.
  std::unique_ptr<btTriangleIndexVertexArray> triangles;
  std::vector<btScalar> vertices;
  std::vector<int> indices;
  float volume = 0;  // m³, weights the centre of mass and the inertia of compounds
  bool concave = false;
};

}  // namespace vindra
