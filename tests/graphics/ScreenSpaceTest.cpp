// What the flat, screen-space toys rely on: screen points placed through an orthographic camera,
// sprite fades, and particle bursts (play and stop, rings, streaks, a fade that holds).
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Objects.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/ScreenPlane.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/SpriteTweens.h"
#include "support/EngineFixture.h"

namespace vindra {
namespace {

// Keeps what a renderer hands over for one camera.
class Capture final : public DrawCollector {
 public:
  explicit Capture(const Camera& camera) : _camera(camera) {}
  void Add(const std::shared_ptr<Mesh>& mesh, uint32_t, const mat4&, const Material&, int) override { data = mesh->Data(); }
  const Camera& CurrentCamera() const override { return _camera; }
  MeshData data;

 private:
  const Camera& _camera;
};

class ScreenSpaceTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    GameObject* holder = GameObject::Create("Main Camera");
    holder->transform().SetPosition({0, 0, -10});
    camera = holder->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 6.4f;  // 100 pixels a unit on the 720 × 1280 screen
  }
  ParticleSystem* Sparks(int count) {
    auto* sparks = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    sparks->rateOverTime = 0;
    sparks->looping = false;
    sparks->duration = 0.1f;
    sparks->bursts = {{0, count}};
    sparks->startLifetime = {2, 2};
    return sparks;
  }
  Camera* camera = nullptr;
};

TEST_F(ScreenSpaceTest, ScreenPointsLandOnTheCameraPlaneAndObjectsKeepTheirDepth) {
  struct Case {
    vec2 screen;
    vec2 world;
  };
  for (const Case& c : {Case{{360, 640}, {0, 0}}, Case{{720, 1280}, {3.6f, 6.4f}}, Case{{0, 0}, {-3.6f, -6.4f}},
                        Case{{460, 540}, {1, -1}}}) {
    const vec3 onPlane = ScreenToWorldAtDepth0(*camera, c.screen);
    EXPECT_NEAR(glm::distance(onPlane, vec3(c.world, -10)), 0, 1e-4f) << c.screen.x << ", " << c.screen.y;
    EXPECT_NEAR(glm::distance(UnderScreenPoint(*camera, c.screen, {9, 9, 2.5f}), vec3(c.world, 2.5f)), 0, 1e-4f);
  }
}

TEST_F(ScreenSpaceTest, ASpriteFadesToItsEndAndItsTweenDiesWithIt) {
  auto* sprite = GameObject::Create("Crack")->AddComponent<SpriteRenderer>();
  bool completed = false;
  Tweens::DOFade(*sprite, 0, 1).OnComplete([&] { completed = true; });
  Tweens::DOColor(*sprite, Color(1, 0, 0, 0.5f), 0.5f);
  Frames(30);
  EXPECT_EQ(sprite->color, Color(1, 0, 0, 0.5f));
  EXPECT_FALSE(completed);
  Frames(31);
  EXPECT_EQ(sprite->color.a, 0);
  EXPECT_TRUE(completed);

  auto* other = GameObject::Create("Other")->AddComponent<SpriteRenderer>();
  Tweens::DOFade(*other, 0, 1).OnComplete([&] { ADD_FAILURE() << "completed on a destroyed sprite"; });
  Frames(10);
  Destroy(&other->gameObject());
  Frames(60);
  EXPECT_EQ(Tweens::Kill(other), 0);
}

TEST_F(ScreenSpaceTest, StopEndsTheEmissionButNotTheLiveParticlesAndPlayStartsAfresh) {
  ParticleSystem* fuse = Sparks(0);
  fuse->looping = true;
  fuse->rateOverTime = 60;
  fuse->startLifetime = {0.5f, 0.5f};
  Frames(30);
  const int live = fuse->ParticleCount();
  EXPECT_GE(live, 25);
  fuse->Stop();
  Frames(1);
  EXPECT_FALSE(fuse->IsPlaying());
  EXPECT_GT(fuse->ParticleCount(), 0);
  EXPECT_LE(fuse->ParticleCount(), live);
  Frames(30);
  EXPECT_EQ(fuse->ParticleCount(), 0);
  fuse->Play();
  Frames(10);
  EXPECT_GT(fuse->ParticleCount(), 0);
}

// The ring lies in the object's x/y plane, evenly filled, each star flying straight out.
TEST_F(ScreenSpaceTest, ARingBurstsEvenlyInTheObjectsPlane) {
  ParticleSystem* ring = Sparks(64);
  ring->shape = ParticleSystem::Shape::Circle;
  ring->radius = 0.1f;
  ring->startSpeed = {2, 2};
  ring->endSize = 1;
  ring->startSize = {0.01f, 0.01f};
  Frames(31);  // half a second out: 1.1 from the centre
  Capture capture(*camera);
  ring->Collect(capture);
  ASSERT_EQ(capture.data.vertices.size(), 64u * 4);
  std::vector<float> angles;
  for (size_t quad = 0; quad < 64; ++quad) {
    vec3 centre(0);
    for (size_t k = 0; k < 4; ++k) centre += capture.data.vertices[quad * 4 + k] / 4.0f;
    EXPECT_NEAR(centre.z, 0, 1e-4f);
    EXPECT_NEAR(glm::length(vec2(centre)), 0.1f + 2 * 0.5f, 0.04f);
    angles.push_back(std::atan2(centre.y, centre.x));
  }
  std::sort(angles.begin(), angles.end());
  angles.push_back(angles.front() + 2 * Math::Pi);
  for (size_t i = 1; i < angles.size(); ++i) EXPECT_LT(angles[i] - angles[i - 1], 3.0f * 2 * Math::Pi / 64) << i;
}

// A streak reaches back along the flight as far as the star travels in trailSeconds, its tail
// clear; alpha holds until fadeStart of the lifetime.
TEST_F(ScreenSpaceTest, TrailsStreakBackAlongTheFlightAndTheFadeHoldsUntilItsStart) {
  ParticleSystem* star = Sparks(1);
  star->shape = ParticleSystem::Shape::Cone;
  star->coneAngle = 0;
  star->radius = 0;
  star->transform().SetEulerAngles({-90, 0, 0});  // flying up
  star->startSpeed = {3, 3};
  star->startSize = {0.2f, 0.2f};
  star->endAlpha = 0;
  star->fadeStart = 0.5f;
  star->trailSeconds = 0.2f;
  Frames(31);  // a quarter of its life
  Capture capture(*camera);
  star->Collect(capture);
  ASSERT_EQ(capture.data.vertices.size(), 4u);
  float low = 1e9f, high = -1e9f;
  for (const vec3& v : capture.data.vertices) low = std::min(low, v.y), high = std::max(high, v.y);
  EXPECT_NEAR(high - low, 3 * 0.2f + 0.2f, 0.01f);  // the trail, plus half the star at each end
  EXPECT_NEAR(high, 3 * 0.5f + 0.1f, 0.02f);  // half a second out, and half the star
  float headAlpha = 0, tailAlpha = 1;
  for (size_t i = 0; i < 4; ++i) {
    if (capture.data.vertices[i].y > (low + high) / 2) headAlpha = capture.data.colors[i].a;
    else tailAlpha = capture.data.colors[i].a;
  }
  EXPECT_EQ(headAlpha, 1);
  EXPECT_EQ(tailAlpha, 0);
  Frames(60);  // three quarters: half way through the fade
  star->Collect(capture);
  EXPECT_NEAR(std::max({capture.data.colors[0].a, capture.data.colors[1].a, capture.data.colors[2].a}), 0.5f, 0.03f);
}

}  // namespace
}  // namespace vindra
