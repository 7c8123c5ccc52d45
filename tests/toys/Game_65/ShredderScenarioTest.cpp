// The shredder toy played like a finger: pick the object up, drag it over the mouth and let go,
// and the blades shred it with one sound; five seconds later nothing of it is left and a new one
// lies out. An object dropped beside the shredder brings the next as well, so the toy never sticks.
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Rigidbody.h"
#include "support/ToyScenario.h"
#include "toys/Game_65/Game_65.h"
#include "toys/Game_65/ShredObject.h"
#include "toys/Game_65/ShreddingController.h"
#include "toys/Kit/ShatterTool.h"

namespace vindra::test {
namespace {

class ShredderScenarioTest : public ToyScenario {
 protected:
  void SetUp() override {
    ToyScenario::SetUp();
    ASSERT_TRUE(Open(Game_65Toy()));
    controller = ShreddingController::Instance();
    ASSERT_NE(controller, nullptr);
    Script("wait 0.5");  // the first object pops up
  }
  // Where the point shows on screen, as a script's fractions from the top left.
  std::string ScreenOf(const vec3& world) const {
    const vec3 screen = controller->_mainCamera->WorldToScreenPoint(world);
    return std::to_string(screen.x / 720) + " " + std::to_string(1 - screen.y / 1280);
  }
  static std::vector<ShredObject*> Shreddables() { return FindObjectsOfType<ShredObject>(); }
  GameObject* LyingOut() const {
    for (ShredObject* object : Shreddables())
      if (object->gameObject().Layer() != ShreddingController::kDroppedLayer) return &object->gameObject();
    return nullptr;
  }
  // Presses on the object lying out and holds through the carry.
  void PickUp() {
    GameObject* object = LyingOut();
    ASSERT_NE(object, nullptr);
    const std::string at = ScreenOf(object->transform().Position());
    Script("down " + at + "\nwait 0.3");
    ASSERT_TRUE(controller->isDrag);
    held = at;
  }
  // Moves the finger by `pixels` (x right, y up) in one frame, as a quick stroke does.
  void MoveBy(vec2 pixels) {
    const float x = std::stof(held.substr(0, held.find(' '))) + pixels.x / 720;
    const float y = std::stof(held.substr(held.find(' ') + 1)) - pixels.y / 1280;
    held = std::to_string(x) + " " + std::to_string(y);
    Script("move " + held + "\nframes 1");
  }
  // Drags the held object from the carrying point to above the mouth's centre.
  void OverTheMouth() {
    const float pixels = (2.2f - controller->pointDragDefault->transform().Position().z) /
                         (controller->speedMove / 60.0f);
    MoveBy({0, pixels});
  }
  ShreddingController* controller = nullptr;
  std::string held;
};

TEST_F(ShredderScenarioTest, DroppedIntoTheMouthAnObjectIsShreddedWithOneSoundAndANewOneComes) {
  const GameObject* first = LyingOut();
  PickUp();
  OverTheMouth();
  Script("up\nwait 1.5");
  const auto shredded = Dump();
  const std::vector<ShredObject*> pieces = Shreddables();
  ASSERT_GE(pieces.size(), 2u) << "the blades shredded it";
  for (ShredObject* piece : pieces) {
    EXPECT_LT(piece->transform().Position().y, 1.6f) << "fell on into the bin";
    EXPECT_GE(piece->GetComponent<ShatterTool>()->Generation(), 2);
  }
  size_t sounds = 0;
  for (const char* clip : {"paper_shred", "card_shred", "can_crunch"}) sounds += CountSounds(shredded, clip);
  EXPECT_EQ(sounds, 1u);
  EXPECT_TRUE(controller->IsReset);

  Script("wait 3.8");
  EXPECT_EQ(LyingOut(), nullptr) << "not before five seconds";
  Script("wait 0.6");
  ASSERT_NE(LyingOut(), nullptr);
  EXPECT_NE(LyingOut(), first);
  EXPECT_EQ(Shreddables().size(), 1u) << "nothing of the old one is left";
  EXPECT_FALSE(controller->IsReset);
}

// The mend: an object dropped beside the shredder lay there for good, and nothing new came.
TEST_F(ShredderScenarioTest, AnObjectDroppedBesideTheShredderIsClearedAndTheNextComes) {
  PickUp();
  MoveBy({300, 0});
  Script("up\nwait " + std::to_string(controller->dropCheckSeconds + 0.5f));
  EXPECT_EQ(Shreddables().size(), 1u);
  ASSERT_NE(LyingOut(), nullptr) << "a new object lies out";
  EXPECT_FALSE(controller->IsReset);
  PickUp();  // and it can be picked up
}

// The mend: a release during the carry left the carry to finish, which then started a drag that
// no finger held.
TEST_F(ShredderScenarioTest, LettingGoDuringTheCarryDropsTheObjectWithNoDragLeft) {
  GameObject* object = LyingOut();
  ASSERT_NE(object, nullptr);
  Script("tap " + ScreenOf(object->transform().Position()) + "\nwait 0.4");
  EXPECT_FALSE(controller->isDrag);
  EXPECT_FALSE(controller->_currentShred);
  EXPECT_EQ(object->Layer(), ShreddingController::kDroppedLayer);
  EXPECT_FALSE(object->GetComponent<Rigidbody>()->IsKinematic()) << "it falls";
  Script("wait " + std::to_string(controller->dropCheckSeconds + 0.5f));
  EXPECT_NE(LyingOut(), nullptr) << "and the next one comes";
  EXPECT_EQ(Shreddables().size(), 1u);
}

// The mend: shredded at the blades' middle, an object that fell in near one end of the long mouth
// was mostly missed by the cuts and fell on in one or two big pieces.
TEST_F(ShredderScenarioTest, AnObjectFallingInNearOneEndOfTheMouthIsShreddedToo) {
  PickUp();
  OverTheMouth();
  MoveBy({1.4f / (controller->speedMove / 60.0f), 0});
  ASSERT_GT(controller->_currentShred->transform().Position().x, 1.3f);
  Script("up\nwait 1.5");
  EXPECT_GE(Shreddables().size(), 3u);
}

TEST_F(ShredderScenarioTest, DraggingNeverLeavesTheDragArea) {
  PickUp();
  MoveBy({2000, 2000});
  const vec3 at = controller->_currentShred->transform().Position();
  EXPECT_NEAR(at.x, controller->pointTopRight->transform().Position().x, 1e-4f);
  EXPECT_NEAR(at.z, controller->pointTopRight->transform().Position().z, 1e-4f);
  EXPECT_NEAR(at.y, controller->pointDragDefault->transform().Position().y, 1e-4f) << "the height is kept";
  MoveBy({-4000, -4000});
  const vec3 back = controller->_currentShred->transform().Position();
  EXPECT_NEAR(back.x, controller->pointBotLeft->transform().Position().x, 1e-4f);
  EXPECT_NEAR(back.z, controller->pointBotLeft->transform().Position().z, 1e-4f);
}

TEST_F(ShredderScenarioTest, APressOnNothingPicksNothingUp) {
  Script("down 0.05 0.5\nwait 0.4\nup\nframes 1");
  EXPECT_FALSE(controller->_currentShred);
  EXPECT_NE(LyingOut(), nullptr);
}

// The mend: a reset while a clearing was due put out two objects and left one behind for good.
TEST_F(ShredderScenarioTest, AResetWhileAClearingIsDueDoesNothing) {
  controller->OnReset();
  ASSERT_TRUE(controller->IsReset);
  controller->OnReset();
  controller->OnShredded(nullptr);
  Script("wait 5.5");
  EXPECT_EQ(Shreddables().size(), 1u);
  size_t containers = 0;
  const auto dump = Dump();
  for (const auto& o : dump["objects"]) containers += o["path"] == "ShredContainer";
  EXPECT_EQ(containers, 1u);
}

TEST_F(ShredderScenarioTest, ASecondShreddingWhileTheClearingWaitsIsSilentAndStartsNoOther) {
  const auto clip = LyingOut()->GetComponent<ShredObject>()->_clipDemolition;
  controller->OnShredded(clip);
  Script("wait 1");
  controller->OnShredded(clip);
  Script("wait 4.5");
  const auto dump = Dump();
  EXPECT_EQ(CountSounds(dump, clip->name), 1u);
  EXPECT_FALSE(controller->IsReset);
  EXPECT_EQ(Shreddables().size(), 1u) << "one new object";
}

TEST_F(ShredderScenarioTest, WithSoundOffTheShreddingIsSilent) {
  Script("click btn_Sound\nframes 1");
  PickUp();
  OverTheMouth();
  Script("up\nwait 1.5");
  EXPECT_GE(Shreddables().size(), 2u);
  EXPECT_TRUE(Dump()["sounds"].empty());
}

}  // namespace
}  // namespace vindra::test
