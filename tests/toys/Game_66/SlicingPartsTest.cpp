// The slicing toy's parts on their own: the curl that stands in for the slice shader, the sliceable
// component's parts and callbacks, and the second controller driven by its two operations.
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/SceneKit.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/procedural/BoxShapes.h"
#include "support/CopyCheck.h"
#include "support/EngineFixture.h"
#include "toys/Game_66/GameManager.h"
#include "toys/Game_66/SliceCurl.h"
#include "toys/Game_66/SliceVolumes.h"
#include "toys/Kit/Sliceable.h"

namespace vindra::test {
namespace {

// Bends single points without an engine. The arc's centre lies one radius to the right of the cut
// face, at the blade's height. For a point 0.2 deep and 1 above the blade, the distance to the
// centre is 1.8 and the angle 1 / 2 = 0.5, which puts it at about x 0.42, y 1.86.
TEST(SliceCurlTest, OnlyWhatIsAboveTheBladeRollsAwayAlongAnArc) {
  constexpr float kLevel = 1, kCutX = 0, kRadius = 2;
  // The second point lies exactly at the blade's height, which still counts as flat.
  for (const vec3& flat : {vec3(0.3f, 0.5f, 1), vec3(0.3f, kLevel, -1)})
    EXPECT_EQ(SliceCurl::Curl(flat, kLevel, kCutX, kRadius), flat) << "at or below the blade";
  float previousX = 0;
  // The heights must rise, because each bent x is compared with the one before.
  for (float height : {0.5f, 1.0f, 2.0f}) {
    const vec3 flat{0.2f, kLevel + height, 0.7f};
    const vec3 bent = SliceCurl::Curl(flat, kLevel, kCutX, kRadius);
    const vec3 centre{kCutX + kRadius, kLevel, flat.z};
    EXPECT_NEAR(glm::distance(bent, centre), kRadius - 0.2f, 1e-5f) << "it keeps its depth from the cut face";
    EXPECT_NEAR(std::atan2(bent.y - kLevel, centre.x - bent.x), height / kRadius, 1e-5f)
        << "the arc's angle is the height above the blade over the radius";
    EXPECT_GT(bent.x, previousX) << "higher parts roll further away from the blade";
    EXPECT_EQ(bent.z, flat.z);
    previousX = bent.x;
  }
}

class SliceCurlCopyTest : public EngineFixture {};

TEST_F(SliceCurlCopyTest, ACopyDumpsLikeItsSource) {
  ExpectCopyDumpsAlike([](GameObject& o) -> Component& {
    auto& curl = *o.AddComponent<SliceCurl>();
    curl.radius = 2;
    curl.droppedTag = "Shaving";
    return curl;
  });
}

// Cuts a block with a vertical plane and looks at the parts handed to the callback. The outcome
// arrives while a frame runs, so the tests step the engine before reading it.
class SliceableTest : public EngineFixture {
 protected:
  GameObject* Block(Transform* parent) {
    MeshRenderer* renderer =
        MakeMeshObject("Block", MakeBox({vec3(2), {2, 2, 2}}), Material::Make("Outside", Colors::white), parent);
    GameObject& block = renderer->gameObject();
    block.transform().SetLocalPosition({1, 0, 0});  // spans x 0..2 in the world: x = 1 cuts it in half
    // The collider gets its own copy of the mesh data, as a cut has to renew both the drawn mesh
    // and the collider's.
    block.AddComponent<MeshCollider>()->SetSharedMesh(
        std::make_shared<const MeshData>(block.GetComponent<MeshFilter>()->sharedMesh->Data()));
    block.AddComponent<Sliceable>()->capMaterial = cap;
    return &block;
  }
  // The callback writes into the local `result`, so it has to run within the one frame stepped
  // here, before the function returns. The 7 is an arbitrary id that should come back in the
  // outcome.
  SliceOutcome SliceAndWait(GameObject* block, float x) {
    SliceOutcome result;
    block->GetComponent<Sliceable>()->SliceAsync(Plane::FromNormalAndPoint({1, 0, 0}, {x, 0, 0}), 7,
                                                [&result](const SliceOutcome& outcome) { result = outcome; });
    Frames(1);
    return result;
  }
  static const MeshData& MeshOf(GameObject* object) { return object->GetComponent<MeshFilter>()->sharedMesh->Data(); }

  std::shared_ptr<Material> cap = Material::Make("Cut", Colors::white);
};

TEST_F(SliceableTest, TheNegativePartTakesThePlaceAndTheCutOffPartGoesToTheTop) {
  GameObject* holder = GameObject::Create("Holder");
  GameObject* block = Block(&holder->transform());
  Frames(1);
  // Taken before the cut, because the source is destroyed by it and `block` must not be used
  // afterwards.
  const Ref<GameObject> source(block);
  const SliceOutcome outcome = SliceAndWait(block, 1);
  ASSERT_TRUE(outcome.success);
  EXPECT_EQ(outcome.sliceId, 7);
  EXPECT_EQ(outcome.negative->transform().Parent(), &holder->transform());
  EXPECT_EQ(outcome.positive->transform().Parent(), nullptr);
  EXPECT_EQ(outcome.positive->transform().Position(), vec3(1, 0, 0)) << "the source's placement, kept";
  // The source sits at x = 1, so the plane passes through its local x = 0. The positive part's
  // mesh is centred near 0.5 and the negative one's near -0.5.
  EXPECT_GT(MeshOf(outcome.positive).ComputeBounds().center.x, MeshOf(outcome.negative).ComputeBounds().center.x);
  EXPECT_FALSE(source) << "the parts replace the source at the end of the frame";
  const auto& materials = outcome.positive->GetComponent<MeshRenderer>()->SharedMaterials();
  // One material for the outside and one for the cut face, in the order of the submeshes.
  ASSERT_EQ(materials.size(), 2u);
  EXPECT_EQ(materials[1], cap);
  // A collider left with the source's mesh would still have the shape of the whole block.
  EXPECT_EQ(outcome.positive->GetComponent<MeshCollider>()->SharedMesh()->vertices.size(), MeshOf(outcome.positive).vertices.size());
}

TEST_F(SliceableTest, SlicingAPartAgainKeepsOneSubmeshForAllItsCuts) {
  GameObject* block = Block(nullptr);
  Frames(1);
  const SliceOutcome first = SliceAndWait(block, 1);
  ASSERT_TRUE(first.success);
  // Read now, because the second cut destroys this part and its mesh may go with it.
  const uint32_t firstCap = MeshOf(first.negative).GetSubMesh(1).indexCount;
  const SliceOutcome second = SliceAndWait(first.negative, 0.5f);
  ASSERT_TRUE(second.success);
  EXPECT_EQ(MeshOf(second.negative).SubMeshCount(), 2u);
  EXPECT_EQ(second.negative->GetComponent<MeshRenderer>()->SharedMaterials().size(), 2u);
  EXPECT_GT(MeshOf(second.negative).GetSubMesh(1).indexCount, firstCap)
      << "both cut faces are in the cap submesh";
}

TEST_F(SliceableTest, AMissFailsAndASecondRequestWhileCuttingFailsAtOnce) {
  GameObject* block = Block(nullptr);
  Frames(1);
  // The block spans x 0 to 2, so the plane at 5 has nothing to cut. The source must then stay in
  // place.
  EXPECT_FALSE(SliceAndWait(block, 5).success);
  EXPECT_FALSE(block->IsDestroyRequested());
  int calls = 0;
  // Starts as true, so the check below passes only if the second callback has already run, before
  // any frame is stepped.
  bool secondSucceeded = true;
  Sliceable& sliceable = *block->GetComponent<Sliceable>();
  sliceable.SliceAsync({{1, 0, 0}, -1}, 0, [&](const SliceOutcome&) { ++calls; });
  // No frame has passed since the first request, so that one is still under way. The refusal must
  // not disturb it: its own callback still comes, once.
  sliceable.SliceAsync({{1, 0, 0}, -1}, 0, [&](const SliceOutcome& o) { secondSucceeded = o.success; });
  EXPECT_FALSE(secondSucceeded);
  Frames(1);
  EXPECT_EQ(calls, 1);
}

// Builds the least that the manager needs, a box to move and a katana with a trigger edge, and
// drives it through its own methods without sliders or a scene. Items are laid out by each test,
// and the part cut off is found by its shape.
class GameManagerTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine->AddSystem<PhysicsWorld>();
    manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
    manager->_box = GameObject::Create("Box");
    GameObject* katana = GameObject::Create("Katana");
    katana->transform().SetPosition({0, 5, 0});
    // The edge is 1 high and reaches 0.5 below the katana's position. An item's top is at y 2, so
    // the two meet once the katana is down at about 2.5.
    auto* edge = katana->AddComponent<BoxCollider>();
    edge->SetSize({0.05f, 1, 3});
    edge->SetTrigger(true);
    katana->AddComponent<Rigidbody>()->SetKinematic(true);
    katana->AddComponent<Katana>();
    manager->_katana = katana;
  }
  // Spans x -0.5 to 1.5 and y 0 to 2, so the katana at x = 0 cuts it off centre and the two parts
  // can be told apart.
  GameObject* Item() {
    MeshRenderer* renderer = MakeMeshObject("Item", MakeBox({vec3(2)}), Material::Make("Item", Colors::white));
    GameObject& item = renderer->gameObject();
    item.transform().SetPosition({0.5f, 1, 0});
    auto* collider = item.AddComponent<MeshCollider>();
    collider->SetConvex(true);
    collider->SetSharedMesh(std::make_shared<const MeshData>(MakeBox({vec3(2)})));
    item.AddComponent<Rigidbody>()->SetKinematic(true);
    item.AddComponent<Sliceable>();
    return &item;
  }
  // The cut-off part, once the katana has cut the item.
  GameObject* CutOff() {
    // Both parts are called Item and have no parent, so the mesh's centre decides. It is 0 for an
    // uncut item, -0.75 for the part left of the blade and 0.25 for the part cut off.
    for (Rigidbody* body : FindObjectsOfType<Rigidbody>())
      if (body->gameObject().name == "Item" && !body->gameObject().transform().Parent() &&
          body->gameObject().GetComponent<MeshFilter>()->sharedMesh->LocalBounds().center.x > 0)
        return &body->gameObject();
    return nullptr;
  }

  GameManager* manager = nullptr;
};

TEST_F(GameManagerTest, ANewCutDropsThePieceThatStillFollowedTheBlade) {
  GameObject* first = Item();
  Frames(1);
  manager->Cut(*first, 0);
  Frames(2);
  const Ref<GameObject> firstPiece(CutOff());
  ASSERT_TRUE(firstPiece);
  ASSERT_TRUE(firstPiece->GetComponent<Rigidbody>()->IsKinematic());
  GameObject* second = Item();
  // At z = 6 the second item spans z 5 to 7, clear of the first one and of the katana's edge, so
  // only the direct call cuts it.
  second->transform().SetPosition({0.5f, 1, 6});
  Frames(1);
  manager->Cut(*second, 0);
  Frames(2);
  ASSERT_TRUE(firstPiece);
  EXPECT_FALSE(firstPiece->GetComponent<Rigidbody>()->IsKinematic()) << "it falls instead of hanging in the air";
}

TEST_F(GameManagerTest, MoveBoxSetsOnlyTheBoxX) {
  manager->_box->transform().SetPosition({1, 2, 3});
  manager->MoveBox(-4);
  EXPECT_EQ(manager->_box->transform().Position(), vec3(-4, 2, 3));
}

TEST_F(GameManagerTest, TheKatanaCutsWhatItEntersAndThePieceDropsOnceAtHeightZero) {
  Item();
  Frames(1);
  // Lowers the katana in small steps with a frame after each, so that physics sees the edge enter
  // the item. The last height is 1.5.
  for (float y = 5; y >= 1.5f; y -= 0.5f) {
    manager->MoveKatana(y);
    Frames(1);
  }
  // One more frame lets a cut that was asked for in the last step finish.
  Frames(1);
  GameObject* piece = CutOff();
  ASSERT_NE(piece, nullptr) << "the katana's trigger asked for a cut";
  const Material& material = *piece->GetComponent<MeshRenderer>()->SharedMaterial();
  // The cut-off part runs from x 0 to 1.5 in the world, which is -0.5 to 1 around the item's
  // position of 0.5, so its centre is 0.25.
  EXPECT_FLOAT_EQ(material.GetFloat("_PointX"), 0.25f) << "the x of the cut-off part's centre, in its own frame";
  manager->MoveKatana(1.2f);
  EXPECT_TRUE(piece->GetComponent<Rigidbody>()->IsKinematic());
  const float pointY = material.GetFloat("_PointY");
  // The piece sits at y 1, so a katana at 1.2 is at 0.2 in its frame.
  EXPECT_NEAR(pointY, 0.2f, 1e-4f) << "the katana's height in the piece's frame";
  // The katana goes back up, which would give 0.6. The curl must not unroll, so the lowest value
  // stays.
  manager->MoveKatana(1.6f);
  EXPECT_FLOAT_EQ(material.GetFloat("_PointY"), pointY) << "set on every call, to the lowest height seen";
  manager->MoveKatana(0);
  EXPECT_FALSE(piece->GetComponent<Rigidbody>()->IsKinematic());
  // Made kinematic again by hand, so that a second release by the next call would show.
  piece->GetComponent<Rigidbody>()->SetKinematic(true);
  manager->MoveKatana(-1);
  EXPECT_TRUE(piece->GetComponent<Rigidbody>()->IsKinematic()) << "released once";
}

}  // namespace
}  // namespace vindra::test
