// Cameras, mesh and material instances, GPU uploads, frame building, particles and picking sprites.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/ObjectCopy.h"
#include "engine/core/Objects.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/RenderSystem.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/render/RecordingBackend.h"
#include "support/EngineFixture.h"

namespace vindra {
namespace {

// Builds small scenes, steps engine frames and reads back from a RecordingBackend what was
// uploaded and drawn. The fixture's RenderSystem draws into that backend through a camera at z =
// -10 that looks along +z, and MakeDrawable adds objects for it to show. Triangle supplies their
// usual mesh, one unit wide and high, and the bounds checks depend on that size. Some tests step
// no frame before a check, because the change has to be visible at once.
MeshData Triangle() {
  MeshData d;
  d.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
  d.indices = {0, 1, 2};
  return d;
}

class GraphicsTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    // The base has to be set up first, as the next line already uses the engine.
    EngineFixture::SetUp();
    render = &engine->AddSystem<RenderSystem>(backend);
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition({0, 0, -10});
    camera = cam->AddComponent<Camera>();
  }
  // Each call makes a new material, so two drawables share one only when a test assigns it to
  // both. When the mesh is passed as a temporary, the filter is left as its holder.
  MeshRenderer* MakeDrawable(const std::string& name, std::shared_ptr<Mesh> mesh) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<MeshFilter>()->sharedMesh = std::move(mesh);
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(Material::Make("m", Colors::white));
    return r;
  }
  RecordingBackend backend;
  RenderSystem* render = nullptr;
  Camera* camera = nullptr;
};

TEST_F(GraphicsTest, ScreenPointsAndRaysAgree) {
  // (360, 640) is the middle of the screen, so its ray has to run straight along the view
  // direction.
  Ray centre = camera->ScreenPointToRay({360, 640, 0});
  EXPECT_NEAR(glm::distance(centre.direction, vec3(0, 0, 1)), 0.0f, 1e-5f);
  for (vec3 world : {vec3(0, 0, 0), vec3(1.5f, -2.0f, 3.0f), vec3(-3, 4, 20)}) {
    vec3 screen = camera->WorldToScreenPoint(world);
    // The screen point's z is the depth in front of the camera, for example 3 + 10 = 13 for the
    // second point. ScreenToWorldPoint needs it to find the way back, since x and y alone only fix
    // a ray.
    EXPECT_NEAR(screen.z, world.z + 10, 1e-4f);
    EXPECT_NEAR(glm::distance(camera->ScreenToWorldPoint(screen), world), 0.0f, 1e-3f);
  }
  vec3 right = camera->WorldToScreenPoint({1, 0, 0});
  EXPECT_GT(right.x, 360.0f);  // x right on screen
  camera->orthographic = true;
  vec3 screen = camera->WorldToScreenPoint({2, 1, 5});
  EXPECT_NEAR(glm::distance(camera->ScreenToWorldPoint(screen), vec3(2, 1, 5)), 0.0f, 1e-3f);
}

TEST_F(GraphicsTest, DeformingAnInstanceLeavesTheSharedMeshAlone) {
  auto shared = Mesh::Make(Triangle(), "tri");
  MeshRenderer* a = MakeDrawable("a", shared);
  MakeDrawable("b", shared);
  // GetMesh gives the filter a copy of its own, while the other object and the local pointer stay
  // with the shared mesh.
  Mesh* own = a->GetComponent<MeshFilter>()->GetMesh();
  std::vector<vec3> v = own->Vertices();
  v[1].z = -0.5f;
  own->SetVertices(v);
  EXPECT_EQ(shared->Vertices()[1].z, 0.0f);
  // Only one vertex moved, from z = 0 to -0.5. The displacement is a distance, so the sign drops
  // out.
  EXPECT_FLOAT_EQ(own->MaxDisplacement(), 0.5f);
  EXPECT_NE(own->PositionHash(), shared->PositionHash());
  nlohmann::ordered_json entry;
  a->GetComponent<MeshFilter>()->DescribeObject(entry);
  EXPECT_EQ(entry["mesh"]["vertexCount"], 3);
  EXPECT_FLOAT_EQ(entry["mesh"]["maxDisplacement"].get<float>(), 0.5f);
}

TEST_F(GraphicsTest, MaterialInstancesAreOwnCopies) {
  auto shared = Mesh::Make(Triangle());
  MeshRenderer* a = MakeDrawable("a", shared);
  auto material = a->SharedMaterial();
  MeshRenderer* b = MakeDrawable("b", shared);
  b->SetSharedMaterial(material);
  // The first GetMaterial call splits a's material from b's. The second has to return that same
  // instance, and SharedMaterial on a then returns it too, as the last check reads the float from
  // there.
  a->GetMaterial().color = Colors::red;
  a->GetMaterial().SetFloat("_PointX", 0.25f);
  EXPECT_EQ(b->SharedMaterial()->color, Colors::white);
  EXPECT_EQ(a->SharedMaterial()->GetFloat("_PointX"), 0.25f);
}

// A popped kernel: its renderer switched off draws nothing until switched back on.
TEST_F(GraphicsTest, ADisabledRendererIsNotDrawnUntilEnabledAgain) {
  MakeDrawable("kept", Mesh::Make(Triangle()));
  MeshRenderer* popped = MakeDrawable("popped", Mesh::Make(Triangle()));
  popped->SetEnabled(false);
  Frames(1);
  EXPECT_EQ(backend.LastFrame().drawItems, 1);
  popped->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(backend.LastFrame().drawItems, 2);
}

// A pencil shaved within a frame: its bounds follow a scale set a moment ago, under a moved and
// turned parent, before any frame has drawn it.
TEST_F(GraphicsTest, MeshRendererBoundsFollowTheTransformAtOnce) {
  GameObject* holder = GameObject::Create("holder");
  holder->transform().SetPosition({0, -3, 0});
  holder->transform().SetEulerAngles({0, 40, 0});
  MeshRenderer* pencil = MakeDrawable("pencil", Mesh::Make(Triangle()));
  // With false the pencil keeps its local placement and moves to the holder's origin. If it kept
  // its world placement, its lower edge would stay at y = 0 and not at -3.
  pencil->transform().SetParent(&holder->transform(), false);
  EXPECT_NEAR(pencil->WorldBounds().size().y, 1.0f, 1e-5f);
  holder->transform().SetLocalScale({1, 0.25f, 1});
  // The turn about y changes no heights, so the height is just 1 * 0.25. The lowest vertices have
  // local y = 0, so scaling leaves them at the holder's height.
  EXPECT_NEAR(pencil->WorldBounds().size().y, 0.25f, 1e-5f);
  EXPECT_NEAR(pencil->WorldBounds().min().y, -3.0f, 1e-5f);
}

TEST_F(GraphicsTest, FramesUploadOncePerChangeAndCullByLayer) {
  auto mesh = Mesh::Make(Triangle());
  MakeDrawable("visible", mesh);
  MeshRenderer* hidden = MakeDrawable("hidden", Mesh::Make(Triangle()));
  hidden->gameObject().SetLayer(5);
  // Clears bit 5 only, so the camera sees each layer but that of the hidden object. The mesh count
  // of 1 below shows that a culled mesh is not even uploaded.
  camera->cullingMask = ~(1u << 5);
  Frames(2);
  EXPECT_EQ(backend.LastFrame().cameras, 1);
  EXPECT_EQ(backend.LastFrame().drawItems, 1);
  EXPECT_EQ(backend.MeshCount(), 1u);
  std::vector<vec3> v = mesh->Vertices();
  v[0].x = 0.1f;
  mesh->SetVertices(v);
  Frames(1);
  EXPECT_TRUE(backend.FindMesh(render->Gpu().MeshFor(mesh))->dynamic);
  // Switching the hidden object off first makes the search on the next line find the visible one's
  // filter, whose mesh is the uploaded one.
  hidden->gameObject().SetActive(false);
  Destroy(&FindObjectOfType<MeshFilter>()->gameObject());
  // The test's own pointer also keeps the mesh alive, so it has to go before the frames that
  // should free the upload.
  mesh.reset();
  Frames(61);
  EXPECT_EQ(backend.MeshCount(), 0u);  // freed once nobody holds the asset
}

TEST_F(GraphicsTest, LightsShineWhileTheyAreOnAndTheAmbientStays) {
  Light* sun = GameObject::Create("Sun")->AddComponent<Light>();
  sun->intensity = 0.8f;
  sun->ambient = Colors::gray;
  Light* bulb = GameObject::Create("Bulb")->AddComponent<Light>();
  bulb->type = LightType::Point;
  bulb->range = 2;
  bulb->transform().SetPosition({1, 2, 3});
  // Builds a new frame at each call, so a light switched on or off shows in the next check without
  // stepping the engine.
  const auto pass = [&]() -> const CameraPass& { return render->BuildFrame().cameras.at(0); };
  EXPECT_FLOAT_EQ(pass().light.intensity, 0.8f);
  ASSERT_EQ(pass().pointLights.size(), 1u);
  EXPECT_EQ(pass().pointLights[0].position, vec3(1, 2, 3));
  EXPECT_FLOAT_EQ(pass().pointLights[0].range, 2);

  sun->SetEnabled(false);
  bulb->SetEnabled(false);
  EXPECT_FLOAT_EQ(pass().light.intensity, 0);
  // The ambient colour was set on the sun, and it has to survive the sun being switched off
  // although its intensity reads 0.
  EXPECT_EQ(pass().ambient, Colors::gray);
  EXPECT_TRUE(pass().pointLights.empty());
  bulb->SetEnabled(true);
  // Together with the bulb this makes one point light more than the limit, so the list has to be
  // cut.
  for (int i = 0; i < kMaxPointLights; ++i) GameObject::Create("More")->AddComponent<Light>()->type = LightType::Point;
  EXPECT_EQ(pass().pointLights.size(), size_t(kMaxPointLights)) << "as many as the shaders hold";
}

TEST_F(GraphicsTest, ParticlesBurstLiveTheirLifetimeAndDie) {
  auto* ps = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
  ps->rateOverTime = 0;
  ps->looping = false;
  ps->duration = 0.1f;
  // Both ends of the range are equal, so the particles of the burst share one lifetime and are
  // gone together.
  ps->startLifetime = {0.5f, 0.5f};
  ps->bursts = {{0.0f, 30}};
  Frames(2);
  EXPECT_EQ(ps->ParticleCount(), 30);
  // The 30 particles are drawn as a single item, not one each.
  EXPECT_EQ(backend.LastFrame().transparentItems, 1);
  Frames(30);
  EXPECT_EQ(ps->ParticleCount(), 0);
  EXPECT_FALSE(ps->IsPlaying());
  ps->Emit(5);
  EXPECT_EQ(ps->ParticleCount(), 5);
}

TEST_F(GraphicsTest, ParticleGravityPullsDownInWorldSpace) {
  auto* ps = GameObject::Create("Drops")->AddComponent<ParticleSystem>();
  ps->rateOverTime = 0;
  ps->shape = ParticleSystem::Shape::Point;
  // With no start speed and a point as the shape, gravity is the only thing that can move the
  // particle.
  ps->startSpeed = {0, 0};
  ps->gravityModifier = 1;
  ps->startLifetime = {5, 5};
  ps->Emit(1);
  Frames(30);
  EXPECT_LT(ps->WorldBounds().center.y, -1.0f);
}

// Catches what a renderer hands over for the main camera.
class CapturedDraw : public DrawCollector {
 public:
  explicit CapturedDraw(const Camera& camera) : _camera(camera) {}
  // Keeps only the last mesh handed over. The shared pointer holds it, so its colours can still be
  // read after Collect returns.
  void Add(const std::shared_ptr<Mesh>& mesh, uint32_t, const mat4&, const Material&, int) override { drawn = mesh; }
  const Camera& CurrentCamera() const override { return _camera; }
  std::shared_ptr<Mesh> drawn;

 private:
  const Camera& _camera;
};

// An inactive effect serves as the template: its copies wait hidden like it, burst when shown,
// and take each particle's colour from the palette.
TEST_F(GraphicsTest, CopiesOfAnInactiveEffectBurstWhenShownInThePalettesColours) {
  GameObject* burst = GameObject::Create("Burst");
  auto* particles = burst->AddComponent<ParticleSystem>();
  particles->rateOverTime = 0;
  particles->looping = false;
  particles->duration = 0.2f;
  particles->bursts = {{0, 24}};
  particles->startColors = {Colors::red, Colors::blue};
  // Switched off before the first frame, so the template itself never gets to burst.
  burst->SetActive(false);

  GameObject* copy = ObjectCopy::Instantiate(*burst, nullptr);
  auto* copied = copy->GetComponent<ParticleSystem>();
  // The burst is due at time 0, so these frames would set it off if a hidden copy's clock were
  // running.
  Frames(2);
  EXPECT_FALSE(copy->ActiveSelf());
  EXPECT_EQ(copied->ParticleCount(), 0);
  copy->SetActive(true);
  Frames(2);
  EXPECT_EQ(copied->ParticleCount(), 24);
  EXPECT_EQ(particles->ParticleCount(), 0) << "the template stays as it was";
  CapturedDraw draw(*camera);
  copied->Collect(draw);
  ASSERT_TRUE(draw.drawn);
  for (const Color& c : draw.drawn->Data().colors)  // alpha fades over life, the colour stays
    EXPECT_TRUE(vec3(c) == vec3(Colors::red) || vec3(c) == vec3(Colors::blue)) << c.r << ' ' << c.g << ' ' << c.b;
}

// A picture is picked by a ray from the camera through where it shows, through a collider on its
// object; a hidden one is never hit, and one shown again is hit at once, in the same frame.
TEST_F(GraphicsTest, ASpriteIsHitByARayWhereItShowsAndNeverWhileHidden) {
  engine->AddSystem<PhysicsWorld>();
  GameObject* balloon = GameObject::Create("Balloon");
  balloon->transform().SetPosition({1.5f, -1, 2});
  balloon->transform().SetLocalScale(vec3(0.5f));
  auto* sprite = balloon->AddComponent<SpriteRenderer>();
  sprite->size = {2, 3};
  // The collider has the sprite's unscaled size, and the object's scale of 0.5 shrinks both to 1 x
  // 1.5.
  balloon->AddComponent<BoxCollider>()->SetSize({2, 3, 0.1f});
  Frames(1);
  const Bounds shown = sprite->WorldBounds();
  const auto hits = [&](vec3 world) {
    return Physics::Raycast(camera->ScreenPointToRay(camera->WorldToScreenPoint(world)), 100);
  };
  EXPECT_TRUE(hits(shown.center));
  EXPECT_TRUE(hits(shown.center + shown.extents * vec3(0.95f, 0.95f, 0)));
  // This aims 0.525 from the centre, 0.025 past the edge. The ray slants, but the box is only 0.05
  // deep, so at its front face the ray has shifted by about 0.004 and still misses.
  EXPECT_FALSE(hits(shown.center + shown.extents * vec3(1.05f, 0, 0)));
  balloon->SetActive(false);
  // No frame is stepped between switching and casting, so the colliders have to follow the active
  // state at once.
  EXPECT_FALSE(hits(shown.center));
  balloon->SetActive(true);
  EXPECT_TRUE(hits(shown.center));
}

}  // namespace
}  // namespace vindra
