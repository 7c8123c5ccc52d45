// Convex mesh colliders with more corners than collide in full: a body dropped on its flat face
// comes to rest on it, flat, as it would on its full hull.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "PhysicsFixture.h"
#include "engine/core/Objects.h"
#include "engine/physics/MeshCollider.h"

namespace vindra::test {
namespace {

// Rings of (radius, height) around the y axis: a surface of revolution's corners.
std::vector<vec3> Rings(const std::vector<vec2>& profile, int segments) {
  std::vector<vec3> points;
  for (const vec2& ring : profile)
    for (int i = 0; i < segments; ++i) {
      const float angle = 2 * Math::Pi * static_cast<float>(i) / static_cast<float>(segments);
      points.push_back({ring.x * std::cos(angle), ring.y, ring.x * std::sin(angle)});
    }
  return points;
}

struct FlatFaceCase {
  const char* name;
  std::vector<vec3> corners;  // the flat face is the lowest ring, facing -y
};

std::vector<FlatFaceCase> Cases() {
  // A lidded jar on a narrow base, and a ball's shard: a sphere cut off below its middle.
  std::vector<vec2> dome;
  for (int i = 0; i <= 12; ++i) {
    const float y = -0.3f + 1.3f * static_cast<float>(i) / 12;
    dome.push_back({std::sqrt(std::max(0.0f, 1 - y * y)), y});
  }
  return {{"Jar",
           Rings({{0.46f, 0}, {0.7f, 0.16f}, {0.8f, 0.5f}, {0.78f, 0.9f}, {0.64f, 1.22f}, {0.46f, 1.38f},
                  {0.4f, 1.5f}, {0.38f, 1.62f}, {0.2f, 1.7f}},
                 28)},
          {"Shard", Rings(dome, 24)}};
}

using HullRestTest = PhysicsFixture;

TEST_F(HullRestTest, ABodyDroppedOnItsFlatFaceRestsFlatOnIt) {
  Ground();
  for (FlatFaceCase& c : Cases()) {
    ASSERT_GT(c.corners.size(), 64u) << c.name << ": more corners than collide in full";
    auto mesh = std::make_shared<MeshData>();
    mesh->vertices = c.corners;
    mesh->indices = {0, 1, 2};
    GameObject* object = GameObject::Create(c.name);
    object->transform().SetPosition({0, 0.25f, 0});
    object->transform().SetEulerAngles({9, 30, 0});
    auto* collider = object->AddComponent<MeshCollider>();
    collider->SetConvex(true);
    collider->SetSharedMesh(mesh);
    object->AddComponent<Rigidbody>();
    Frames(300);
    const vec3 face = object->transform().Rotation() * vec3(0, -1, 0);
    EXPECT_LT(glm::degrees(std::acos(std::min(1.0f, -face.y))), 1.5f) << c.name << " rests tilted";
    float lowest = 1e9f;
    for (const vec3& corner : c.corners) lowest = std::min(lowest, object->transform().TransformPoint(corner).y);
    EXPECT_NEAR(lowest, 0, 0.03f) << c.name << " sits on the ground";
    Destroy(object);
    Frames(1);
  }
}

}  // namespace
}  // namespace vindra::test
