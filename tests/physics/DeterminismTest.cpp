// Two identical runs of a tumbling pile give bit-identical poses.
#include <gtest/gtest.h>

#include <cstring>

#include "PhysicsFixture.h"

namespace vindra::test {
namespace {

// Drops forty staggered boxes and spheres onto a slab, runs the engine and flattens the final
// poses into seven floats per body, position then rotation. The engine is local to each call, so
// the second run starts afresh from the same inputs. The test then compares the two arrays.
std::vector<float> RunPile() {
  EngineConfig config;
  config.echoLog = false;
  Engine engine(config);
  engine.AddSystem<PhysicsWorld>();
  GameObject* ground = GameObject::Create("Ground");
  ground->transform().SetPosition({0, -0.5f, 0});
  ground->AddComponent<BoxCollider>()->SetSize({20, 1, 20});
  std::vector<GameObject*> boxes;
  for (int i = 0; i < 40; ++i) {
    GameObject* go = GameObject::Create("Box" + std::to_string(i));
    go->transform().SetPosition({0.3f * (i % 3), 1.0f + 1.1f * i, 0.2f * (i % 5)});
    go->transform().SetEulerAngles({7.0f * i, 11.0f * i, 0});
    if (i % 2)
      go->AddComponent<BoxCollider>();
    else
      go->AddComponent<SphereCollider>();
    go->AddComponent<Rigidbody>()->AddTorque({0.1f * i, 0, 0}, ForceMode::Impulse);
    boxes.push_back(go);
  }
  engine.Run(240);
  std::vector<float> poses;
  for (GameObject* go : boxes) {
    vec3 p = go->transform().Position();
    quat q = go->transform().Rotation();
    poses.insert(poses.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
  }
  return poses;
}

TEST(DeterminismTest, IdenticalRunsGiveBitIdenticalPoses) {
  std::vector<float> first = RunPile();
  std::vector<float> second = RunPile();
  ASSERT_EQ(first.size(), second.size());
  // Compares bytes, which is stricter than comparing floats: 0 and -0 are equal as floats but
  // differ here.
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
  EXPECT_LT(first[1], 20.0f) << "the pile has fallen";
}

}  // namespace
}  // namespace vindra::test
