// The slicing controller with the slicing toy's shatter component: the first piece of a split
// follows the knife's slice point, drops at the bottom of the stroke, and a split that leaves one
// piece brings the next object, once, three seconds later.
#include <gtest/gtest.h>

#include "data/GameSettingMgr.h"
#include "engine/core/Objects.h"
#include "engine/core/Resources.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/SceneKit.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/procedural/BoxShapes.h"
#include "support/EngineFixture.h"
#include "toys/Game_66/AsmrSlicingController.h"
#include "toys/Kit/ShatterToolASMR.h"
#include "toys/Kit/ShatterUvMapper.h"

namespace vindra::test {
namespace {

// Splits boxes under a moving knife and watches what the slicing controller does with the pieces.
// A test lays out a box, sends it the Split message with a list of planes, then runs frames. A
// held touch drives the knife, and pieces are found again through their shatter component. The
// waits count 60 frames to the second.
class AsmrShatterTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine->AddSystem<PhysicsWorld>();
    GameObject::Create("Settings")->AddComponent<GameSettingMgr>();
    Resources::Register("Test/Next", [](Transform* parent) { return GameObject::Create("Next", parent); });
    knife = GameObject::Create("Knife");
    knife->transform().SetPosition({0, 4, 0});
    GameObject::Create("SlicePoint", &knife->transform());
    controller = knife->AddComponent<AsmrSlicingController>();
    controller->Configure(*knife, {"Test/Next"});
    controller->speedChange = 1;
    holder = GameObject::Create("Holder");
  }
  // The box has sides of 2 and its centre at y 1, so it stands from y 0 to 2, well below the
  // knife's start at 4. Being kinematic it stays there until it is split, even with a second box
  // in the same place.
  GameObject* Shatterable() {
    MeshRenderer* renderer = MakeMeshObject("Box", MakeBox({vec3(2)}), Material::Make("Box", Colors::white), &holder->transform());
    GameObject& box = renderer->gameObject();
    box.transform().SetLocalPosition({0, 1, 0});
    box.AddComponent<Rigidbody>()->SetKinematic(true);
    box.AddComponent<ShatterUvMapper>();
    box.AddComponent<ShatterToolASMR>();
    return &box;
  }
  GameObject* FollowingPiece() const {
    for (ShatterToolASMR* tool : FindObjectsOfType<ShatterToolASMR>())
      if (tool->IsSlice()) return &tool->gameObject();
    return nullptr;
  }
  // The touch is only queued and takes effect in the frames that follow. With a Began and no end
  // after it, the finger counts as held.
  void Touch(TouchPhase phase) {
    InputEvent e;
    e.phase = phase;
    e.position = {360, 640};
    engine->input.Queue(e);
  }
  // Roots already marked for destruction are left out, so a replaced object is not counted beside
  // its successor.
  std::vector<GameObject*> Roots(const std::string& name) const {
    std::vector<GameObject*> found;
    for (Scene* scene : engine->scenes.LoadedScenes())
      for (GameObject* root : scene->RootObjects())
        if (root->name == name && !root->IsDestroyRequested()) found.push_back(root);
    return found;
  }

  GameObject* knife = nullptr;
  AsmrSlicingController* controller = nullptr;
  GameObject* holder = nullptr;
};

TEST_F(AsmrShatterTest, TheFirstPieceFollowsTheKnifeDownAndDropsAtTheBottom) {
  GameObject* box = Shatterable();
  Frames(12);  // the first cycle's object is out
  box->SendMessage("Split", std::vector<Plane>{Plane::FromNormalAndPoint({1, 0, 0}, vec3(0))});
  Frames(1);
  GameObject* piece = FollowingPiece();
  ASSERT_NE(piece, nullptr);
  // The reference turns false once the piece is destroyed, which the plain pointer could not show.
  const Ref<GameObject> watched = piece;
  Touch(TouchPhase::Began);
  Frames(40);  // the knife is now below the box's top
  EXPECT_GT(piece->GetComponent<MeshFilter>()->sharedMesh->MaxDisplacement(), 0) << "its top is lifted";
  EXPECT_TRUE(piece->GetComponent<Rigidbody>()->IsKinematic());
  Frames(30);
  EXPECT_TRUE(controller->finishSlice);
  EXPECT_FALSE(piece->GetComponent<Rigidbody>()->IsKinematic());
  Frames(125);
  EXPECT_FALSE(watched) << "gone 2 s after the drop";
}

TEST_F(AsmrShatterTest, SplitsThatLeaveOnePieceBringTheNextObjectOnceAfterThreeSeconds) {
  Frames(12);
  ASSERT_EQ(Roots("Next").size(), 1u);
  const Ref<GameObject> first = Roots("Next")[0];
  // The boxes span x -1 to 1, so a plane at x = 5 leaves each of them whole, as a single piece.
  const Plane miss = Plane::FromNormalAndPoint({1, 0, 0}, {5, 0, 0});
  GameObject* one = Shatterable();
  GameObject* other = Shatterable();
  Frames(1);
  one->SendMessage("Split", std::vector<Plane>{miss});
  Frames(1);
  other->SendMessage("Split", std::vector<Plane>{miss});
  // Counted from the first split this is frame 171, or 2.85 s. The 30 frames after it pass the
  // three seconds of both splits, so a second object would show up by then.
  Frames(170);
  EXPECT_TRUE(first) << "not before 3 s";
  Frames(30);
  EXPECT_FALSE(first);
  EXPECT_EQ(Roots("Next").size(), 1u) << "replaced by one new object, not two";
}

}  // namespace
}  // namespace vindra::test
