// The seed toy played with a finger: the tool follows the finger's movement, seeds come loose with
// a sound and a plain vibration each, fruits change with their tools, the jaws snap, and the
// settings, waiting fruits and fruits without seeds are looked after.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "data/GameSettingMgr.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Rigidbody.h"
#include "support/OpenArea.h"
#include "support/ToyScenario.h"
#include "toys/Game_5/FruitScript.h"
#include "toys/Game_5/Game_5.h"
#include "toys/Game_5/Seed.h"
#include "toys/Game_5/SeedRemoveController.h"
#include "toys/Game_5/Tools.h"

namespace vindra {
namespace {

using nlohmann::ordered_json;

// Plays the seed toy through scripted touches and checks it through live objects and the dump of
// sounds and haptics. The fixture turns a wanted tool position into a finger drag, and repeating
// that on the nearest seated seed empties a fruit, which sets off the change to the next one. The
// controller holds the state the tests share: the fruit on the board, the waiting fruits and the
// two tools. The waits matter, because a change takes about 0.6 s to swap fruits and another 0.6 s
// to slide the new one in.
class SeedScenario : public test::ToyScenario {
 protected:
  void SetUp() override {
    ToyScenario::SetUp();
    // A fatal failure in SetUp makes gtest skip the test body, so the helpers never run on a toy
    // that did not open.
    ASSERT_TRUE(Open(Game_5Toy()));
    Script("wait 2.5");  // the splash lifts; the first fruit has slid in
  }

  static SeedRemoveController& Controller() { return *SeedRemoveController::Instance(); }
  // Looked up on every call, so after a fruit change it gives the new fruit; a test that needs the
  // old one keeps its own pointer.
  static FruitScript& Fruit() { return *Controller()._currentFruit->GetComponent<FruitScript>(); }
  static Transform& Tool() { return Controller().CurrentTool()->transform(); }
  static std::vector<Seed*> Seated() {
    std::vector<Seed*> seated;
    for (Seed* seed : Fruit().seeds)
      if (seed->Seated()) seated.push_back(seed);
    return seated;
  }
  // Script positions are fractions counted from the top left while pixels count from the bottom,
  // so y is flipped: on a 720 by 1280 screen, pixel (360, 960) becomes "0.5 0.25".
  static std::string At(vec2 pixels) {
    return std::to_string(pixels.x / Screen::Width()) + " " + std::to_string(1 - pixels.y / Screen::Height());
  }
  // A drag whose movement takes the tool's tip to `target` (x and y), from a start that keeps
  // the finger on the screen.
  void MoveToolTo(const vec3& target, float seconds = 0.3f) {
    // The tool moves _speedMove / 60 world units per pixel of finger movement, so dividing the
    // world distance by this gives the length of the drag in pixels.
    const vec2 perPixel = vec2(Controller()._speedMove / 60);
    const vec2 pixels = vec2(target - Tool().Position()) / perPixel;
    const vec2 centre(Screen::Width() / 2.0f, Screen::Height() / 2.0f);
    // Only the movement counts, so the drag is centred on the screen: a 200 pixel move to the
    // right runs from 100 left of the centre to 100 right of it.
    Script("drag " + At(centre - pixels / 2.0f) + " " + At(centre + pixels / 2.0f) + " " + std::to_string(seconds) +
           "\nframes 2");
  }
  // Distance is taken in x and y only, since the tool is dragged in that plane and a seed's depth
  // should not affect the choice. Gives null once no seed is seated.
  static Seed* NearestSeated() {
    std::vector<Seed*> seated = Seated();
    if (seated.empty()) return nullptr;
    const vec2 tip(Tool().Position());
    return *std::min_element(seated.begin(), seated.end(), [&](Seed* a, Seed* b) {
      return glm::distance(vec2(a->transform().Position()), tip) < glm::distance(vec2(b->transform().Position()), tip);
    });
  }
  // Picks seed after seed, then takes the tool down to the corner, out of the next fruit's way.
  void PickEverySeed() {
    // The nearest seed is looked up again each round because one drag may free several on its way.
    // The limit of 40 ends the loop if a seed never comes loose.
    for (int i = 0; i < 40; ++i) {
      Seed* seed = NearestSeated();
      if (!seed) break;
      MoveToolTo(seed->transform().Position());
    }
    MoveToolTo({-3.6f, -5.6f, 0}, 0.15f);
  }
};

TEST_F(SeedScenario, DraggingTheToolOverASeedFreesItWithOneSoundAndOnePlainVibration) {
  Seed* seed = NearestSeated();
  ASSERT_NE(seed, nullptr);
  const size_t seeds = Fruit().seeds.size();
  MoveToolTo(seed->transform().Position());
  ordered_json dump = Dump();
  EXPECT_FALSE(seed->Seated());
  // The drag may brush other seeds before it reaches its target, so sounds and vibrations are
  // compared with the number actually freed, not with one.
  const size_t freed = seeds - Seated().size();
  EXPECT_EQ(Fruit().NumberSeed(), static_cast<int>(seeds - freed));
  EXPECT_EQ(CountSounds(dump, "seed_pluck"), freed) << "one sound for each seed the tool touched";
  EXPECT_EQ(CountHaptics(dump, "vibrate"), freed);
  EXPECT_EQ(CountHaptics(dump, "medium_impact"), 0u);
  const float y = seed->transform().Position().y;
  Script("wait 1");
  EXPECT_LT(seed->transform().Position().y, y - 1) << "it falls";

  // A loose seed touched again changes nothing.
  const int left = Fruit().NumberSeed();
  dump = Dump();
  const size_t sounds = CountSounds(dump, "seed_pluck");
  // Without gravity the loose seed stays where it is put, 2 units to the tool's right, so the next
  // drag really passes over it.
  seed->GetComponent<Rigidbody>()->SetUseGravity(false);
  seed->transform().SetPosition(Tool().Position() + vec3(2, 0, 0.4f));
  MoveToolTo(seed->transform().Position());
  EXPECT_EQ(Fruit().NumberSeed(), left);
  EXPECT_EQ(CountSounds(Dump(), "seed_pluck"), sounds);
}

TEST_F(SeedScenario, TheToolFollowsTheFingersMovementOnlyAndAFreshPressNeverMovesIt) {
  const vec3 before = Tool().Position();
  Script("tap 0.2 0.3\ndown 0.8 0.8\nframes 3");
  EXPECT_EQ(Tool().Position(), before) << "presses, wherever they are, move nothing";
  // The finger is still down from the script before. Going from 0.8 to 0.7 of a 720 pixel width is
  // 72 pixels to the left, hence the negative distance expected below.
  Script("move 0.7 0.8\nframes 1\nup\nframes 1");
  const float moved = Tool().Position().x - before.x;
  EXPECT_NEAR(moved, -72 * Controller()._speedMove / 60, 1e-3f) << "72 pixels to the left";
  EXPECT_EQ(Tool().Position().z, before.z);
}

TEST_F(SeedScenario, TheToolStaysInViewHoweverFarTheFingerPushesIt) {
  // Each drag pushes 0.8 of the screen's width to the left, so four of them ask for over three
  // widths, far more than the tool can travel in view.
  for (int i = 0; i < 4; ++i) Script("drag 0.9 0.5 0.1 0.5 0.2\nframes 1");
  const vec3 tip = Camera::Main()->WorldToScreenPoint(Tool().Position());
  EXPECT_GT(tip.x, 0);
  for (int i = 0; i < 6; ++i) Script("drag 0.5 0.9 0.5 0.1 0.2\nframes 1");
  const vec3 high = Camera::Main()->WorldToScreenPoint(Tool().Position());
  // Screen points count y from the bottom, so this keeps the tip more than 130 pixels below the
  // top edge.
  EXPECT_LT(high.y, Screen::Height() - 130) << "below the overlay's buttons";
}

TEST_F(SeedScenario, TheLastSeedSendsTheFruitAwayAndAnotherComesInFromTheWaitingOnes) {
  GameObject* first = Controller()._currentFruit.Get();
  PickEverySeed();
  ASSERT_TRUE(Seated().empty());
  EXPECT_EQ(Controller()._currentFruit.Get(), first) << "it is still leaving";
  Script("wait 0.6");
  GameObject* second = Controller()._currentFruit.Get();
  EXPECT_NE(second, first);
  EXPECT_FALSE(first->ActiveSelf());
  EXPECT_EQ(first->transform().Position(), Controller()._rightVector);
  EXPECT_TRUE(std::all_of(Fruit().seeds.begin(), Fruit().seeds.end(), [](Seed* s) { return s->Seated(); }));
  const auto& waiting = Controller().fruits;
  // The incoming fruit leaves the waiting list and the outgoing one joins it, so the count stays
  // at two.
  EXPECT_EQ(waiting.size(), 2u);
  EXPECT_TRUE(std::any_of(waiting.begin(), waiting.end(), [&](const Ref<GameObject>& f) { return f.Get() == first; }));
  Script("wait 0.6");
  EXPECT_EQ(second->transform().Position(), Fruit()._startVector);
  EXPECT_EQ(Fruit().NumberSeed(), static_cast<int>(Fruit().seeds.size()));
  for (Seed* seed : first->GetComponent<FruitScript>()->seeds) EXPECT_TRUE(seed->Seated()) << "seated again while waiting";
}

// "0 or 1" drawn over [0, 2): across fruit changes both tools come up, never both at once.
TEST_F(SeedScenario, FruitChangesBringBothToolsOneAtATime) {
  // A set keeps the names of the tools seen. Were each draw even and independent, eight changes
  // would all bring the same tool about once in 128 runs.
  std::set<std::string> tools;
  for (int change = 0; change < 8; ++change) {
    Controller().OnReset();
    Script("wait 1.1");
    tools.insert(Controller().CurrentTool()->name);
    // The two active flags must differ, which means exactly one tool is out.
    EXPECT_NE(Controller()._trans_Tool_1->ActiveSelf(), Controller()._trans_Tool_2->ActiveSelf());
  }
  EXPECT_EQ(tools, (std::set<std::string>{"Tool_Jaws", "Tool_Pick"}));
}

TEST_F(SeedScenario, WithNoFruitWaitingTheSameFruitComesBackWithItsSeeds) {
  GameObject* only = Controller()._currentFruit.Get();
  // With the list empty, the fruit on the board is the only one that can come next.
  Controller().fruits.clear();
  PickEverySeed();
  Script("wait 1.2");
  EXPECT_EQ(Controller()._currentFruit.Get(), only);
  EXPECT_TRUE(only->ActiveSelf());
  EXPECT_TRUE(Controller().fruits.empty()) << "the fruit on the board is not also waiting";
  EXPECT_EQ(Seated().size(), Fruit().seeds.size());
}

// A fruit with nothing under a second child has no seeds: it comes in, and as there is nothing
// to pick, goes on to the next.
TEST_F(SeedScenario, AFruitWithoutSeedsHasNoneAndMovesOn) {
  GameObject* bare = GameObject::Create("Fruit_Bare");
  GameObject::Create("Flesh", &bare->transform());
  bare->SetActive(false);
  auto* script = bare->AddComponent<FruitScript>();
  script->_startVector = {0, 0.8f, 0};
  // As the only waiting fruit, the bare one must be the next to come in; the fruit now on the
  // board is then the only one that can follow it.
  Controller().fruits = {bare};
  PickEverySeed();
  Script("wait 0.6");
  EXPECT_TRUE(script->seeds.empty());
  EXPECT_EQ(Controller()._currentFruit.Get(), bare);
  Script("wait 0.6");
  EXPECT_NE(Controller()._currentFruit.Get(), bare) << "nothing to pick: it went on";
  Script("wait 0.6");
  EXPECT_EQ(Seated().size(), Fruit().seeds.size());
}

TEST_F(SeedScenario, TheJawsSnapOnAnItemIgnoreItemsMeanwhileAndOpenWhenPutAway) {
  Controller().OnReset();
  // Tools come by draw, so the fruit is changed until the jaws turn up, at most eight times; the
  // assertion below stops the test if they have not.
  for (int change = 0; change < 8 && Controller().CurrentTool()->name != "Tool_Jaws"; ++change) {
    Script("wait 1.1");
    if (Controller().CurrentTool()->name != "Tool_Jaws") Controller().OnReset();
  }
  Script("wait 1.1");
  ASSERT_EQ(Controller().CurrentTool()->name, "Tool_Jaws");
  auto* jaws = Controller().CurrentTool()->GetComponent<Tool_2_Script>();
  MoveToolTo(NearestSeated()->transform().Position(), 0.1f);
  EXPECT_TRUE(jaws->isChange);
  const size_t before = Seated().size();
  // This drag lasts only 0.03 s, so it reaches another seed before the first snap ends: the seed
  // must come loose, but no second snap may start.
  MoveToolTo(NearestSeated()->transform().Position(), 0.03f);  // the next seed, while the jaws still move
  EXPECT_LT(Seated().size(), before);
  EXPECT_EQ(CountSounds(Dump(), "jaw_snap"), 1u) << "one snap at a time";
  // Euler angles may wrap, so a small turn the other way can read as 350; DeltaAngle makes that
  // -10 before the size is compared.
  EXPECT_GT(std::abs(Math::DeltaAngle(0, jaws->_right->transform().LocalEulerAngles().z)), 1.0f);
  Controller().CurrentTool()->SetActive(false);  // put away mid-snap
  EXPECT_FALSE(jaws->isChange);
  // glm's quaternion constructor takes w first, so this is the identity: both jaws are back at
  // rest although the snap was cut short.
  EXPECT_EQ(jaws->_right->transform().LocalRotation(), quat(1, 0, 0, 0));
  EXPECT_EQ(jaws->_left->transform().LocalRotation(), quat(1, 0, 0, 0));
  Controller().CurrentTool()->SetActive(true);
  // Taking the tool out again must not resume the interrupted snap.
  Script("wait 0.5");
  EXPECT_FALSE(jaws->isChange);
}

TEST_F(SeedScenario, WithSoundAndVibrationOffSeedsStillComeLoose) {
  Script("click btn_Sound\nframes 1\nclick btn_Vibration\nframes 1");
  ASSERT_FALSE(GameSettingMgr::Instance()->IsVibration());
  MoveToolTo(NearestSeated()->transform().Position());
  const ordered_json dump = Dump();
  // Shows that a seed really was picked; without it the empty lists below would prove nothing.
  EXPECT_LT(Seated().size(), Fruit().seeds.size());
  EXPECT_TRUE(dump["sounds"].empty());
  EXPECT_TRUE(dump["haptics"].empty());
}

// Each fruit at its place shows whole, below the overlay's buttons, at 9:16 and at 3:4.
TEST_F(SeedScenario, EveryFruitShowsWholeBelowTheOverlay) {
  for (const ivec2 size : {ivec2(720, 1280), ivec2(720, 960)}) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    Screen::SetResolution(size.x, size.y, true);
    // Needs both waiting fruits in the list, so this runs before any fruit change.
    for (GameObject* fruit : {Controller()._currentFruit.Get(), Controller().fruits[0].Get(), Controller().fruits[1].Get()}) {
      const vec3 away = fruit->transform().Position();
      fruit->transform().SetPosition(fruit->GetComponent<FruitScript>()->_startVector);
      Script("frames 1");
      const Rect open = test::OpenArea({});
      // Passing true includes inactive objects, which waiting fruits are. Only the first child's
      // layers are measured, not the seeds under the second.
      for (MeshRenderer* layer : fruit->transform().GetChild(0)->gameObject().GetComponentsInChildren<MeshRenderer>(true))
        EXPECT_TRUE(test::Inside(test::OnScreen(*Camera::Main(), *layer), open)) << fruit->name << " " << layer->gameObject().name;
      // Put back so that this fruit is where the toy left it when the next one, or the next screen
      // size, is measured.
      fruit->transform().SetPosition(away);
    }
  }
}

}  // namespace
}  // namespace vindra
