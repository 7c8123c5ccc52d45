// The slicing toy's katana mode played like a finger: its tab turns to the katana's station and
// leaves the knife alone, the block slider pushes the box, the katana slider brings the katana
// down through the block and drops the slice on the plate, the lowered katana and the board's end
// hold the block back, and a used-up block makes way for a fresh one.
#include <gtest/gtest.h>

#include "SliceFraming.h"
#include "engine/core/Objects.h"
#include "support/ToyScenario.h"
#include "toys/Game_66/Game_66.h"
#include "toys/Game_66/KatanaFeed.h"

namespace vindra::test {
namespace {

// The katana's height with its slider at the top. The height falls evenly to 0 at the bottom: at
// 0.45 on the screen it is 4.35 * 0.24 / 0.44, about 2.37.
constexpr float kKatanaTop = 4.35f;
// The sliders on the screen, as fractions from the top left.
constexpr float kBoxY = 0.7734f, kBoxLeft = 0.1f, kBoxRight = 0.815f;
constexpr float kKatanaX = 0.9139f, kKatanaUp = 0.25f, kKatanaDown = 0.69f;

class KatanaModeTest : public ToyScenario {
 protected:
  void SetUp() override {
    ToyScenario::SetUp();
    ASSERT_TRUE(Open(Game_66Toy()));
    Script("wait 0.5\nclick btn_Katana\nframes 2");
  }
  // The result refers into `dump`, so the dump has to be kept in a variable for as long as the
  // fields are read.
  static const nlohmann::ordered_json& Manager(const nlohmann::ordered_json& dump) {
    return Fields(dump, "GameManager", "GameManager");
  }
  // Copies the numbers out, so it can be used on a dump that lives only for that expression.
  static vec3 At(const nlohmann::ordered_json& object) {
    return {object["position"][0], object["position"][1], object["position"][2]};
  }
  // The block under the box, as it is after its cuts.
  static const GameObject* Block() {
    // Searches downwards from the box, so slices that were cut off and have no parent are not
    // found. Each cut replaces the block's object, so look it up afresh after cutting instead of
    // keeping the pointer.
    for (const KatanaFeed* feed : FindObjectsOfType<KatanaFeed>())
      for (Transform* holder : feed->manager->_box->transform().Children())
        for (Transform* child : holder->Children())
          if (child->gameObject().name == "Block") return &child->gameObject();
    return nullptr;
  }
  // The block's right edge in the world. The katana cuts near x = 0, so a positive value means
  // that there is something under the blade. A block has to be out when this is called.
  static float BlockEnd() { return Block()->GetComponent<Collider>()->GetBounds().max().x; }
  void Drag(float x1, float y1, float x2, float y2, float seconds) {
    Script("drag " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " + std::to_string(y2) +
           " " + std::to_string(seconds));
  }
  // `to` is a fraction of the screen's width, not a position in the world. The drag starts at the
  // track's left end wherever the box stands.
  void SlideBox(float to) { Drag(kBoxLeft, kBoxY, to, kBoxY, 0.3f); }
  void MoveKatana(float from, float to) { Drag(kKatanaX, from, kKatanaX, to, 0.6f); }
};

TEST_F(KatanaModeTest, ItsTabTurnsToTheKatanaAndAHoldNoLongerMovesTheKnife) {
  const auto dump = Dump();
  EXPECT_NEAR(Camera::Main()->transform().Position().z, -17 - 81.3f, 1e-3f) << "the camera at the katana's station";
  EXPECT_TRUE(Object(dump, "SliceCanvas/KatanaControls")["active"]);
  EXPECT_FALSE(Object(dump, "SliceCanvas/KnifeControls")["active"]);
  const float knife = At(Object(dump, "Knife")).y;
  // The press is away from both sliders, where a hold would lower the knife in the other mode.
  Script("down 0.4 0.4\nwait 1\nup\nframes 1");
  EXPECT_EQ(At(Object(Dump(), "Knife")).y, knife) << "the knife stays up";

  Script("click btn_Knife\nframes 2\ndown 0.4 0.4\nwait 1");
  EXPECT_NEAR(Camera::Main()->transform().Position().z, -17, 1e-3f);
  EXPECT_LT(At(Object(Dump(), "Knife")).y, knife - 1) << "back at the knife, a hold brings it down";
}

TEST_F(KatanaModeTest, TheSlidersMoveTheBoxAndTheKatanaWhichCutsASliceThatDropsOnThePlate) {
  const vec3 box = At(Object(Dump(), "Box"));
  SlideBox(0.4f);
  const vec3 fed = At(Object(Dump(), "Box"));
  EXPECT_GT(fed.x, box.x + 1) << "the box moved along the board";
  EXPECT_EQ(fed.y, box.y);
  EXPECT_EQ(fed.z, box.z);
  EXPECT_GT(BlockEnd(), 0.3f) << "the block reaches past the katana";

  MoveKatana(kKatanaUp, 0.45f);
  // The cut's outcome comes back after the katana has touched the block, so frames must pass
  // before the dump can show the slice.
  Script("frames 2");
  const auto mid = Dump();
  const float katana = At(Object(mid, "Katana")).y;
  EXPECT_NEAR(katana, kKatanaTop * (kKatanaDown - 0.45f) / (kKatanaDown - kKatanaUp), 0.05f);
  ASSERT_TRUE(Manager(mid)["_inProgress"]) << "the katana cut what it entered";
  // `_slice` holds the piece's path in the dump, which finds its object in that same dump.
  const auto& slice = Object(mid, Manager(mid)["_slice"]);
  EXPECT_TRUE(slice["body"]["kinematic"]) << "the slice follows the katana";
  EXPECT_NEAR(slice["material"]["floats"]["_PointY"].get<float>(), katana, 0.01f) << "the katana's height in the slice";
  EXPECT_GT(slice["mesh"]["maxDisplacement"].get<float>(), 0.1f) << "the slice curls above the blade";

  MoveKatana(0.45f, kKatanaDown + 0.05f);
  Script("frames 1");
  const auto down = Dump();
  EXPECT_FALSE(Manager(down)["_inProgress"]);
  const std::string path = Manager(down)["_slice"];
  EXPECT_FALSE(Object(down, path)["body"]["kinematic"]) << "at the board the slice drops";
  Script("wait 2.5");
  const GameObject* dropped = nullptr;
  // What remains of the block has the same name but hangs under the box. Only the dropped slice
  // has no parent.
  for (const Collider* collider : FindObjectsOfType<Collider>())
    if (collider->gameObject().name == "Block" && !collider->transform().Parent()) dropped = &collider->gameObject();
  ASSERT_NE(dropped, nullptr);
  EXPECT_TRUE(OnPlate(*dropped, kKatanaPlate));
  EXPECT_TRUE(InView(*dropped));
  EXPECT_TRUE(InView(*Block()));
}

TEST_F(KatanaModeTest, TheLoweredKatanaAndTheBoardsEndHoldTheBlockBack) {
  // The block still lies short of the blade, so the katana comes down without cutting anything,
  // and only then is the box pushed against it.
  MoveKatana(kKatanaUp, kKatanaDown + 0.05f);
  SlideBox(kBoxRight);
  EXPECT_LT(BlockEnd(), 0) << "the lowered katana stops the block";
  EXPECT_GT(BlockEnd(), -0.2f) << "just short of it";
  MoveKatana(kKatanaDown, kKatanaUp - 0.05f);
  Script("frames 1");
  SlideBox(kBoxRight);
  // (A collider's box is a little larger than its shape.)
  EXPECT_LT(BlockEnd(), kBoardEnd + 1.1f) << "no more than a slice's width past the board";
  EXPECT_GT(BlockEnd(), 0.5f);
}

TEST_F(KatanaModeTest, AUsedUpBlockMakesWayForAFreshOneAtTheStart) {
  // A cut puts a new object in the block's place but keeps the holder, so the holder's name tells
  // a fresh block from a shortened one.
  const std::string first = Block()->transform().Parent()->gameObject().name;
  // Stops as soon as the holder changes. The limit of eight cuts makes the test fail instead of
  // running on if no fresh block comes.
  for (int cut = 0; cut < 8 && Block()->transform().Parent()->gameObject().name == first; ++cut) {
    // The katana has to be up while the box is fed, since a lowered one holds the block back. Each
    // round therefore ends by raising it.
    SlideBox(kBoxRight);
    MoveKatana(kKatanaUp, kKatanaDown + 0.05f);
    MoveKatana(kKatanaDown, kKatanaUp - 0.05f);
    Script("frames 2");
  }
  EXPECT_NE(Block()->transform().Parent()->gameObject().name, first) << "the next block came";
  EXPECT_LT(BlockEnd(), -0.2f) << "at the start, clear of the katana";
  EXPECT_NEAR(Fields(Dump(), "SliceCanvas/KatanaControls/BoxSlider", "Slider")["value"].get<float>(), 0, 1e-6f);
}

}  // namespace
}  // namespace vindra::test
