// Ray casts with distance, masks and triggers, the uv at a mesh hit, RaycastAll order and box overlap.
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"

namespace vindra::test {
namespace {

// Sets two static unit boxes ahead of a ray along +z and checks what ray casts and box overlaps
// report: object, distance, normal, body and texture coordinate. The boxes sit on layers 8 and 9
// so that masks can tell them apart, and tests add further objects around them. The mesh tests
// start from an empty world instead and hang their own quad or slab in front of the ray. No test
// here runs a frame between changing an object and querying it, so the queries must see each
// change at once.
class QueryTest : public PhysicsFixture {
 protected:
  void SetUp() override {
    PhysicsFixture::SetUp();
    // Unit boxes centred at z = 5 and z = 10 have their front faces at 4.5 and 9.5, the distances
    // the ray cases expect.
    near = Box("Near", {0, 0, 5}, vec3(1), Kind::Static);
    far = Box("Far", {0, 0, 10}, vec3(1), Kind::Static);
    near->SetLayer(8);
    far->SetLayer(9);
  }
  const Ray forward{{0, 0, 0}, {0, 0, 1}};
  GameObject* near = nullptr;
  GameObject* far = nullptr;
};

struct RayCase {
  const char* name;
  float maxDistance;
  uint32_t mask;
  const char* expected;  // object hit, or null
  // Not read when expected is null.
  float distance;
};

class RaycastCaseTest : public QueryTest, public testing::WithParamInterface<RayCase> {};

// Reaches of 4.4 and 4.6 bracket Near's front face at 4.5. Mask 1u << 9 passes only Far's layer,
// 1u << 3 matches neither box, and 0 matches no layer.
INSTANTIATE_TEST_SUITE_P(Cases, RaycastCaseTest,
                         testing::Values(RayCase{"Unlimited", Physics::kInfinity, ~0u, "Near", 4.5f},
                                         RayCase{"TooShort", 4.4f, ~0u, nullptr, 0},
                                         RayCase{"JustLongEnough", 4.6f, ~0u, "Near", 4.5f},
                                         RayCase{"MaskSkipsNear", Physics::kInfinity, 1u << 9, "Far", 9.5f},
                                         RayCase{"MaskSkipsBoth", Physics::kInfinity, 1u << 3, nullptr, 0},
                                         RayCase{"NothingMask", Physics::kInfinity, 0u, nullptr, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(RaycastCaseTest, HitsTheNearestColliderWithinReachOnTheMask) {
  const RayCase& c = GetParam();
  RaycastHit hit;
  bool found = Physics::Raycast(forward, hit, c.maxDistance, c.mask);
  ASSERT_EQ(found, c.expected != nullptr);
  if (!found) return;
  EXPECT_EQ(hit.gameObject()->name, c.expected);
  EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
  // The ray starts at the origin along +z, so z at the hit equals the distance, and the face that
  // is hit looks back along −z.
  EXPECT_NEAR(hit.point.z, c.distance, 1e-4f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
  EXPECT_EQ(hit.rigidbody, nullptr);
  EXPECT_EQ(hit.textureCoord, vec2(0));
}

TEST_F(QueryTest, NamedLayersMakeMasks) {
  LayerMask::SetLayerName(8, "Item");
  LayerMask::SetLayerName(9, "Hole");
  EXPECT_EQ(LayerMask::NameToLayer("Hole"), 9);
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
  // An unknown name adds no bit: "Nowhere" resolves to -1, yet the mask holds just bits 8 and 9.
  EXPECT_EQ(LayerMask::GetMask({"Item", "Hole", "Nowhere"}).value, (1u << 8) | (1u << 9));
  RaycastHit hit;
  // Near is on layer 8, outside this mask, so the ray passes through it and reaches Far on layer
  // 9.
  ASSERT_TRUE(Physics::Raycast(forward, hit, Physics::kInfinity, LayerMask::GetMask({"Hole"})));
  EXPECT_EQ(hit.gameObject(), far);
  // Naming a layer below 8 is refused with a log line, and its name stays empty.
  LayerMask::SetLayerName(3, "Reserved");
  EXPECT_TRUE(Logged("user layers are 8..31"));
  EXPECT_EQ(LayerMask::LayerToName(3), "");
}

TEST_F(QueryTest, TriggersAreHitUnlessIgnored) {
  // The sensor's front face is at z = 1.5, ahead of Near, so it is the nearest hit as long as
  // triggers count.
  Box("Sensor", {0, 0, 2}, vec3(1), Kind::Static, true);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(forward, hit));
  EXPECT_EQ(hit.gameObject()->name, "Sensor");
  ASSERT_TRUE(Physics::Raycast(forward, hit, Physics::kInfinity, LayerMask::Everything(), QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.gameObject()->name, "Near");
}

TEST_F(QueryTest, RaycastAllListsEveryColliderNearestFirst) {
  // Created last but standing between the two static boxes, so the expected order can only come
  // from distance, not from creation.
  GameObject* body = Box("Body", {0, 0, 7});
  Body(body).SetUseGravity(false);
  std::vector<RaycastHit> hits = Physics::RaycastAll(forward);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].gameObject()->name, "Near");
  EXPECT_EQ(hits[1].gameObject()->name, "Body");
  EXPECT_EQ(hits[1].rigidbody, &Body(body));
  EXPECT_EQ(hits[2].gameObject()->name, "Far");
  // A reach of 3 ends before Near's front face at 4.5.
  EXPECT_TRUE(Physics::RaycastAll(forward, 3).empty());
}

TEST_F(QueryTest, QueriesSeeTransformsMovedThisFrame) {
  // The cast follows without a frame in between; the moved front face is at 3 − 0.5 = 2.5.
  near->transform().SetPosition({0, 0, 3});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(forward, hit));
  EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
}

// The collider of a flat picture: no thickness at all, hit face-on and at a slant.
TEST_F(QueryTest, AFlatBoxIsHitLikeAPicture) {
  GameObject* picture = Box("Picture", {3, 0, 7}, {2, 1, 0}, Kind::Static);
  RaycastHit hit;
  // The picture spans y from −0.5 to 0.5: a ray at 0.4 hits it, and the one at 0.6 below passes
  // over.
  ASSERT_TRUE(Physics::Raycast({{3, 0.4f, 0}, {0, 0, 1}}, hit));
  EXPECT_EQ(hit.gameObject(), picture);
  EXPECT_NEAR(hit.point.z, 7, 0.05f);
  // This ray gains 3.9 in x over 3 in z, so it meets the plane z = 7 at x = 3.9, just inside the
  // picture's edge at 4. It passes Near's front face at x = 0.65, outside that box's half width of
  // 0.5.
  ASSERT_TRUE(Physics::Raycast({{0, 0, 4}, glm::normalize(vec3(3.9f, 0, 3))}, hit));
  EXPECT_EQ(hit.gameObject(), picture);
  EXPECT_FALSE(Physics::Raycast({{3, 0.6f, 0}, {0, 0, 1}}, hit)) << "above its top edge";
}

TEST_F(QueryTest, CompoundChildIsReportedWithItsBody) {
  GameObject* root = GameObject::Create("Root");
  root->transform().SetPosition({3, 0, 0});
  GameObject* arm = GameObject::Create("Arm", &root->transform());
  // Puts the arm at world (0, 0, 2), on the ray, with its front face at 1.5. The root's own sphere
  // stays at x = 3, off the ray, so the hit must name the child as object and the root's body as
  // rigidbody.
  arm->transform().SetLocalPosition({-3, 0, 2});
  arm->AddComponent<BoxCollider>();
  root->AddComponent<SphereCollider>();
  auto* rb = root->AddComponent<Rigidbody>();
  rb->SetKinematic(true);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(forward, hit));
  EXPECT_EQ(hit.gameObject(), arm);
  EXPECT_EQ(hit.rigidbody, rb);
  EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
}

// A 2 × 2 quad in the x/y plane facing −z, uv (0,0) at its lower left and (1,1) at its upper right.
std::shared_ptr<const MeshData> Quad() {
  auto mesh = std::make_shared<MeshData>();
  mesh->vertices = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
  mesh->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  // Both triangles share the diagonal from lower left to upper right. Their winding gives normals
  // along −z by the right-hand rule; reversing it would turn the quad away from the rays cast
  // along +z.
  mesh->indices = {0, 1, 2, 0, 2, 3};
  return mesh;
}

struct UvCase {
  const char* name;
  bool convex;
  vec3 scale;
  vec2 aim;  // x, y of the ray
  vec2 expected;
};

class MeshUvTest : public PhysicsFixture, public testing::WithParamInterface<UvCase> {};

// Per axis the uv is (aim / scale + 1) / 2. Aim (0.5, −0.8) gives (0.75, 0.1); at scale 2, aim (1,
// 1) is the local point (0.5, 0.5) and gives (0.75, 0.75). The two off-centre cases land in
// different triangles.
INSTANTIATE_TEST_SUITE_P(Cases, MeshUvTest,
                         testing::Values(UvCase{"Centre", false, vec3(1), {0, 0}, {0.5f, 0.5f}},
                                         UvCase{"UpperLeftTriangle", false, vec3(1), {-0.5f, 0.5f}, {0.25f, 0.75f}},
                                         UvCase{"LowerRightTriangle", false, vec3(1), {0.5f, -0.8f}, {0.75f, 0.1f}},
                                         UvCase{"Scaled", false, {2, 2, 1}, {1, 1}, {0.75f, 0.75f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(MeshUvTest, HitCarriesTheUvOfTheHitPoint) {
  const UvCase& c = GetParam();
  GameObject* wall = GameObject::Create("Wall");
  wall->transform().SetPosition({0, 0, 4});
  wall->transform().SetLocalScale(c.scale);
  auto* collider = wall->AddComponent<MeshCollider>();
  collider->SetConvex(c.convex);
  collider->SetSharedMesh(Quad());
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray{{c.aim.x, c.aim.y, 0}, {0, 0, 1}}, hit));
  EXPECT_EQ(hit.collider, collider);
  EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);
  EXPECT_NEAR(hit.textureCoord.x, c.expected.x, 1e-4f);
  EXPECT_NEAR(hit.textureCoord.y, c.expected.y, 1e-4f);
}

TEST_F(PhysicsFixture, TriangleMeshIsNotHitFromBehind) {
  GameObject* wall = GameObject::Create("Wall");
  wall->transform().SetPosition({0, 0, 4});
  wall->AddComponent<MeshCollider>()->SetSharedMesh(Quad());
  EXPECT_TRUE(Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 1}}));
  EXPECT_FALSE(Physics::Raycast(Ray{{0, 0, 8}, {0, 0, -1}}));
}

TEST_F(PhysicsFixture, ConvexMeshOnABodyFindsTheUvOnTheNearestTriangle) {
  auto mesh = std::make_shared<MeshData>(*Quad());
  // Loops over a copy, because push_back may reallocate the vector being extended. The four points
  // 0.5 further back give the convex hull a volume.
  for (vec3 v : std::vector<vec3>(mesh->vertices)) mesh->vertices.push_back(v + vec3(0, 0, 0.5f));
  // The added vertices get uv (0, 0), but no index refers to them, so the expected 0.75 can only
  // come from the front quad's triangles.
  mesh->uv.resize(8, vec2(0));
  GameObject* slab = GameObject::Create("Slab");
  slab->transform().SetPosition({0, 0, 4});
  auto* collider = slab->AddComponent<MeshCollider>();
  collider->SetConvex(true);
  collider->SetSharedMesh(mesh);
  slab->AddComponent<Rigidbody>()->SetKinematic(true);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray{{0.5f, 0.5f, 0}, {0, 0, 1}}, hit));
  EXPECT_NEAR(hit.distance, 4.0f, 0.02f) << "the hull's margin is small";
  EXPECT_NEAR(hit.textureCoord.x, 0.75f, 0.01f);
  EXPECT_NEAR(hit.textureCoord.y, 0.75f, 0.01f);
}

TEST_F(QueryTest, OverlapBoxFindsWhatTouchesTheRotatedBox) {
  Box("Side", {3, 0, 5}, vec3(1), Kind::Dynamic)->GetComponent<Rigidbody>()->SetUseGravity(false);
  auto names = [](const std::vector<Collider*>& found) {
    std::vector<std::string> out;
    for (Collider* c : found) out.push_back(c->gameObject().name);
    return out;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(names(Physics::OverlapBox({0, 0, 5}, vec3(0.6f))), V{"Near"});
  // The box size is given as half extents: 1.5 ± 1.2 covers x from 0.3 to 2.7, reaching into Near,
  // which ends at 0.5, and Side, which begins at 2.5.
  EXPECT_EQ(names(Physics::OverlapBox({1.5f, 0, 5}, {1.2f, 0.1f, 0.1f})), (V{"Near", "Side"}));
  // Turned a quarter about y, the long side runs along z and the box covers only x from 1.4 to
  // 1.6, the gap between the two.
  EXPECT_EQ(names(Physics::OverlapBox({1.5f, 0, 5}, {1.2f, 0.1f, 0.1f}, Math::Euler({0, 90, 0}))), V{});
  // Covers z from 4.5 to 10.5, which reaches both boxes, so the mask alone leaves Near out.
  EXPECT_EQ(names(Physics::OverlapBox({0, 0, 7.5f}, {0.5f, 0.5f, 3}, quat(1, 0, 0, 0), 1u << 9)), V{"Far"});
}

// A nail driven in has its collider switched off: taps and box searches pass it by, and it is
// found again once switched back on.
TEST_F(QueryTest, ADisabledColliderIsPassedThroughAndFoundAgainOnceEnabled) {
  Collider* collider = near->GetComponent<Collider>();
  collider->SetEnabled(false);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(forward, hit));
  EXPECT_EQ(hit.gameObject(), far);
  EXPECT_TRUE(Physics::OverlapBox({0, 0, 5}, vec3(0.6f)).empty());
  collider->SetEnabled(true);
  ASSERT_TRUE(Physics::Raycast(forward, hit));
  EXPECT_EQ(hit.gameObject(), near);
  EXPECT_EQ(Physics::OverlapBox({0, 0, 5}, vec3(0.6f)), std::vector<Collider*>{collider});
}

}  // namespace
}  // namespace vindra::test
