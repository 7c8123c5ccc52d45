// The soft body's spring step, pressing forces, guards against bad steps and scales, and reset.
#include "toys/Game_20/DeformerMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/graphics/MeshFilter.h"
#include "support/EngineFixture.h"

namespace vindra {
namespace {

constexpr float kDt = 1.0f / 60.0f;

class DeformerMeshTest : public test::EngineFixture {
 protected:
  // An object at the origin with a mesh of `vertices`, started by one frame.
  DeformerMesh* Make(std::vector<vec3> vertices, vec3 scale = vec3(1)) {
    GameObject* go = GameObject::Create("Blob");
    go->transform().SetLocalScale(scale);
    go->AddComponent<MeshFilter>()->sharedMesh = MeshOf(std::move(vertices));
    DeformerMesh* deformer = go->AddComponent<DeformerMesh>();
    Frames(1);
    return deformer;
  }
  static std::shared_ptr<Mesh> MeshOf(std::vector<vec3> vertices) {
    MeshData data;
    data.vertices = std::move(vertices);
    return Mesh::Make(std::move(data), "Blob");
  }
  // Presses from `point` for `frames` frames, as a held finger does.
  void Press(DeformerMesh& d, vec3 point, int frames, float force = 10) {
    for (int i = 0; i < frames; ++i) {
      d.AddDeformingForce(point, force);
      Frames(1);
    }
  }
  static float MeshDisplacement(const DeformerMesh& d) { return d.deformingMesh->MaxDisplacement(); }
};

bool AllFinite(const std::vector<vec3>& values) {
  for (const vec3& v : values)
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return false;
  return true;
}

TEST_F(DeformerMeshTest, StartTakesAnOwnMeshItsRestShapeAndTheXScale) {
  DeformerMesh* d = Make({{0, 0, 0}, {1, 0, 0}}, {2, 1, 1});
  EXPECT_FLOAT_EQ(d->uniformScale, 2);
  EXPECT_EQ(d->originalVertices(), (std::vector<vec3>{{0, 0, 0}, {1, 0, 0}}));
  EXPECT_EQ(d->displacedVertices(), d->originalVertices());
  EXPECT_EQ(d->vertexVelocities, std::vector<vec3>(2, vec3(0)));

  // The deformer presses its own instance: the source mesh, which others may share, stays at rest.
  std::shared_ptr<Mesh> source = MeshOf({{0, 0, 0}});
  GameObject* a = GameObject::Create("A");
  a->AddComponent<MeshFilter>()->sharedMesh = source;
  DeformerMesh* pressed = a->AddComponent<DeformerMesh>();
  Frames(1);
  Press(*pressed, {-0.1f, 0, 0}, 10);
  EXPECT_GT(MeshDisplacement(*pressed), 0.0f);
  EXPECT_EQ(source->Vertices()[0], vec3(0));
}

// One frame of the spring: velocity is pulled back and damped first, then moves the vertex; the
// scale turns local offsets into world-sized ones and back.
TEST_F(DeformerMeshTest, SpringStepPullsDampsThenMovesInScaledUnits) {
  for (float scale : {1.0f, 2.0f, 0.5f}) {
    SCOPED_TRACE(scale);
    DeformerMesh* d = Make({{0, 0, 0}}, vec3(scale));
    Press(*d, {0, 0, -0.1f}, 3);
    d->AddDeformingForce({0, 0, -0.1f}, 10);
    const vec3 x0 = d->displacedVertices()[0];
    const vec3 v0 = d->vertexVelocities[0];
    ASSERT_GT(x0.z, 0);

    Frames(1);
    const vec3 v = (v0 - x0 * scale * d->springForce * kDt) * (1 - d->damping * kDt);
    EXPECT_NEAR(d->vertexVelocities[0].z, v.z, 1e-6f);
    EXPECT_NEAR(d->displacedVertices()[0].z, x0.z + v.z * kDt / scale, 1e-6f);
    EXPECT_EQ(d->deformingMesh->Vertices()[0], d->displacedVertices()[0]);
  }
}

// The push falls off with the gained distance; the gain jumps from valueChange / 1.25 to
// (m + 1) × valueChange at a scaled distance of exactly 0.5.
TEST_F(DeformerMeshTest, PushGainSwitchesToTheFarBranchAtHalfAUnit) {
  struct Case {
    float distance;  // scaled, from the force point
    float gain;
  };
  for (Case c : {Case{0.25f, 4}, Case{0.499f, 4}, Case{0.5f, 7.5f}, Case{1.0f, 10}}) {
    SCOPED_TRACE(c.distance);
    DeformerMesh* d = Make({{c.distance / 2, 0, 0}}, vec3(2));
    d->AddDeformingForce({0, 0, 0}, 10);
    const float km = c.gain * c.distance;
    EXPECT_NEAR(d->vertexVelocities[0].x, 10 / (1 + km * km) * kDt, 1e-6f);
    EXPECT_EQ(d->vertexVelocities[0].y, 0);
  }
}

TEST_F(DeformerMeshTest, VertexOnTheForcePointGetsNoPush) {
  DeformerMesh* d = Make({{0, 0, 0}, {0.2f, 0, 0}});
  d->AddDeformingForce({0, 0, 0}, 10);
  EXPECT_EQ(d->vertexVelocities[0], vec3(0));
  EXPECT_GT(d->vertexVelocities[1].x, 0);
}

TEST_F(DeformerMeshTest, SidewaysFormAddsTheDirectionPushWithoutGain) {
  DeformerMesh* d = Make({{0.5f, 0, 0}});
  d->AddDeformingForce({0, 0, 0}, 10, {1, 2, 0});
  const float a = 10 / (1 + 3 * 0.25f) * kDt;
  EXPECT_NEAR(d->vertexVelocities[0].x, a + 5 * a, 1e-6f);
  EXPECT_NEAR(d->vertexVelocities[0].y, -2 * a, 1e-6f);
  EXPECT_EQ(d->vertexVelocities[0].z, 0);
}

TEST_F(DeformerMeshTest, PressDentsAndReleaseWobblesBackTowardsRest) {
  DeformerMesh* d = Make({{0, 0, 0}});
  Press(*d, {0, 0, -0.1f}, 60);
  const float dent = d->displacedVertices()[0].z;
  EXPECT_GT(dent, 0.1f);  // pushed away from the force point, into the blob
  EXPECT_FLOAT_EQ(MeshDisplacement(*d), dent);

  float deepestRebound = 0;
  for (int frame = 0; frame < 60; ++frame) {
    Frames(1);
    deepestRebound = std::min(deepestRebound, d->displacedVertices()[0].z);
  }
  EXPECT_LT(deepestRebound, -0.01f * dent);  // overshoots the rest shape: a wobble
  const float afterOneSecond = std::abs(d->displacedVertices()[0].z);
  Frames(120);
  const float afterThreeSeconds = std::abs(d->displacedVertices()[0].z);
  EXPECT_LT(afterThreeSeconds, 0.01f * dent);
  EXPECT_LT(afterThreeSeconds, afterOneSecond);
  EXPECT_GT(afterThreeSeconds, 0.0f);  // rest is reached only asymptotically
}

TEST_F(DeformerMeshTest, LongFrameIsIntegratedAsTheLongestStep) {
  DeformerMesh* d = Make({{0, 0, 0}});
  Press(*d, {0, 0, -0.1f}, 5);
  const vec3 x0 = d->displacedVertices()[0];
  const vec3 v0 = d->vertexVelocities[0];
  engine->Step(0.5f);  // a half-second hitch
  const float dt = DeformerMesh::kMaxStep;
  const vec3 v = (v0 - x0 * d->springForce * dt) * (1 - d->damping * dt);
  EXPECT_NEAR(d->displacedVertices()[0].z, x0.z + v.z * dt, 1e-6f);
}

TEST_F(DeformerMeshTest, RepeatedHitchesWhilePressedStayBounded) {
  DeformerMesh* d = Make({{0, 0, 0}, {0.3f, 0, 0}});
  for (int i = 0; i < 40; ++i) {
    d->AddDeformingForce({0, 0, -0.1f}, 10);
    engine->Step(0.5f);
  }
  ASSERT_TRUE(AllFinite(d->displacedVertices()));
  EXPECT_LT(MeshDisplacement(*d), 1.0f);
}

TEST_F(DeformerMeshTest, ZeroXScaleKeepsTheRestShapeWithoutNaN) {
  DeformerMesh* d = Make({{0, 0, 0}, {0.3f, 0, 0}}, {0, 1, 1});
  EXPECT_TRUE(Logged("zero x scale"));
  Press(*d, {0, 0, -0.1f}, 30);
  EXPECT_EQ(d->displacedVertices(), d->originalVertices());
  EXPECT_TRUE(AllFinite(d->deformingMesh->Vertices()));
  EXPECT_EQ(MeshDisplacement(*d), 0.0f);
}

TEST_F(DeformerMeshTest, AFlattenedBlobTakesNoPushAndStaysFinite) {
  for (const vec3 scale : {vec3(1, 0, 1), vec3(1, 1, 0)}) {
    DeformerMesh* d = Make({{0, 0, 0}, {0.3f, 0, 0}}, scale);
    Press(*d, {0, 0, -0.1f}, 30);
    EXPECT_TRUE(AllFinite(d->displacedVertices())) << scale.y << " " << scale.z;
    EXPECT_EQ(d->displacedVertices(), d->originalVertices());
  }
}

TEST_F(DeformerMeshTest, DisablingResetsAndReenablingShowsTheRestShape) {
  DeformerMesh* d = Make({{0, 0, 0}, {0.3f, 0, 0}});
  Press(*d, {0, 0, -0.1f}, 30);
  d->gameObject().SetActive(false);
  EXPECT_EQ(d->displacedVertices(), d->originalVertices());
  EXPECT_EQ(d->vertexVelocities, std::vector<vec3>(2, vec3(0)));
  EXPECT_GT(MeshDisplacement(*d), 0.0f);  // the mesh follows at the next update

  d->gameObject().SetActive(true);
  Frames(1);
  EXPECT_EQ(MeshDisplacement(*d), 0.0f);
  Frames(30);
  EXPECT_EQ(MeshDisplacement(*d), 0.0f);  // at rest: nothing left to spring back
}

TEST_F(DeformerMeshTest, DisabledBeforeStartingDoesNothingUntilItStarts) {
  GameObject* go = GameObject::Create("Blob");
  go->AddComponent<MeshFilter>()->sharedMesh = MeshOf({{0, 0, 0}});
  DeformerMesh* d = go->AddComponent<DeformerMesh>();
  go->SetActive(false);
  Frames(1);
  EXPECT_TRUE(d->originalVertices().empty());
  d->AddDeformingForce({0, 0, -0.1f}, 10);  // not started: ignored

  go->SetActive(true);
  Frames(1);
  ASSERT_EQ(d->originalVertices().size(), 1u);
  EXPECT_EQ(d->vertexVelocities[0], vec3(0));
}

}  // namespace
}  // namespace vindra
