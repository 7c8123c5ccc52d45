// The bubble field and the breakables driven like a finger: bubbles pop once and the sheet
// refills, props break under a tap and by themselves, and sets of props never pile up.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Objects.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "support/ToyScenario.h"
#include "toys/Game_21/BrokenController.h"
#include "toys/Game_21/Bubble.h"
#include "toys/Game_21/Game_21.h"
#include "toys/Game_21/Props.h"
#include "toys/Game_21/destruction.h"

namespace vindra {
namespace {

using game21::BrokenController;
using game21::Bubble;
using game21::destruction;
using nlohmann::ordered_json;

// Drives the toy with text scripts of finger input and waits, then judges it from two sides: JSON
// dumps of the scene, sounds and haptics, and the live Bubble and destruction components. The
// bubble tests can start right after SetUp, while the prop tests first call Smash to get a set
// standing, which Standing and TapProp rely on. A dump is a snapshot, so a test takes a new one to
// see what a later script changed. The tests that bound the number of props sample it while time
// runs, because a pile-up would build over several sets.
class BubbleFieldScenario : public test::ToyScenario {
 protected:
  void SetUp() override {
    ToyScenario::SetUp();
    ASSERT_TRUE(Open(Game_21Toy()));
    Script("wait 2.5");  // until the app's splash cover has lifted
  }

  // The result is a reference, so a dump that is held in a variable must outlive it.
  static const ordered_json& Field(const ordered_json& dump) { return Fields(dump, "BubbleField", "BubbleController"); }
  static size_t Popped() {
    size_t n = 0;
    for (Bubble* b : FindObjectsOfType<Bubble>()) n += b->isDone;
    return n;
  }
  // A pop may play one of three clips, so only their sum can be compared with the number of pops.
  static size_t PopSounds(const ordered_json& dump) {
    return CountSounds(dump, "wrap_pop_1") + CountSounds(dump, "wrap_pop_2") + CountSounds(dump, "wrap_pop_3");
  }
  static size_t CrashSounds(const ordered_json& dump) {
    return CountSounds(dump, "wood_crash") + CountSounds(dump, "porcelain_shatter") + CountSounds(dump, "glass_shatter");
  }
  // Props still standing or lying about.
  static std::vector<destruction*> Props() {
    std::vector<destruction*> props;
    // A prop already marked for destruction can still be found, and counting it would make the
    // limits on the set size fail too early.
    for (destruction* d : FindObjectsOfType<destruction>(true))
      if (!d->gameObject().IsDestroyRequested()) props.push_back(d);
    return props;
  }
  // Gives the first unbroken prop, or nullptr between sets, so a caller that may land in such a
  // gap has to check.
  static destruction* Standing() {
    for (destruction* d : Props())
      if (d->Health > 0) return d;
    return nullptr;
  }
  void Smash() { Script("click btn_Smash\nwait 0.7"); }
  void TapProp(const destruction& prop) { Script("tap " + ScreenOf(prop) + "\nframes 1"); }
};

// The first bubble is touched by the press, by the loop's first move and again at the end, yet
// every total must equal the number of bubbles, so a repeated touch may not count.
TEST_F(BubbleFieldScenario, AStrokeOverEveryBubblePopsEachOnceAndTheSheetRefillsASecondLater) {
  const std::vector<Bubble*> bubbles = FindObjectsOfType<Bubble>();
  ASSERT_GT(bubbles.size(), 40u);
  std::string stroke = "down " + ScreenOf(*bubbles[0]) + "\nframes 1\n";
  // One frame after each move lets the toy see every position; moves without frames between them
  // could skip bubbles.
  for (Bubble* b : bubbles) stroke += "move " + ScreenOf(*b) + "\nframes 1\n";
  Script(stroke + "move " + ScreenOf(*bubbles[0]) + "\nframes 3\nup\nframes 1");  // back over the first
  ordered_json dump = Dump();
  EXPECT_EQ(Popped(), bubbles.size());
  EXPECT_EQ(Field(dump)["numberAll"], bubbles.size());
  EXPECT_EQ(Object(dump, "BubbleFieldCanvas/CounterGroup/Counter/_txtShow")["fields"]["Text"]["text"],
            std::to_string(bubbles.size()));
  EXPECT_EQ(PopSounds(dump), bubbles.size());
  EXPECT_EQ(CountHaptics(dump, "medium_impact"), bubbles.size());
  EXPECT_GT(Object(dump, "BubbleField/Bubble_0")["mesh"]["maxDisplacement"].get<float>(), 0.1f) << "popped flat";

  Script("wait 0.7");
  EXPECT_EQ(Popped(), bubbles.size()) << "not yet";
  // With the 0.7 s before, about 1.1 s have passed since the stroke, just beyond the one-second
  // refill.
  Script("wait 0.4");
  dump = Dump();
  EXPECT_EQ(Popped(), 0u);
  // A displacement of exactly 0 means the whole dome is back, not just the isDone flag cleared.
  EXPECT_EQ(Object(dump, "BubbleField/Bubble_0")["mesh"]["maxDisplacement"].get<float>(), 0);
  EXPECT_EQ(Field(dump)["numberTotal"], bubbles.size());
  EXPECT_EQ(Field(dump)["numberAll"], bubbles.size()) << "the counter keeps counting";
  // The pointer was taken before the pop, so the refill has to reuse the same bubbles, with their
  // colliders on again.
  EXPECT_TRUE(bubbles[5]->boxCollider->Enabled());
}

TEST_F(BubbleFieldScenario, APoppedBubbleAnswersNoMore) {
  const Bubble* bubble = FindObjectsOfType<Bubble>()[10];
  Script("tap " + ScreenOf(*bubble) + "\nwait 0.3\ntap " + ScreenOf(*bubble) + "\nwait 0.3");
  const ordered_json dump = Dump();
  EXPECT_EQ(Field(dump)["numberAll"], 1);
  EXPECT_EQ(PopSounds(dump), 1u);
  EXPECT_EQ(CountHaptics(dump, "medium_impact"), 1u);
}

TEST_F(BubbleFieldScenario, ATapBreaksAPropAtOnceAndAnUntouchedOneBreaksByItself) {
  Smash();
  ASSERT_EQ(Props().size(), 3u);
  for (destruction* prop : Props()) {
    const float pitch = prop->GetComponent<AudioSource>()->Pitch();
    EXPECT_TRUE(pitch >= 0.7f && pitch <= 1.1f) << pitch;
  }
  // Any unbroken prop will do, since the checks below hold for whichever kind was placed.
  destruction* prop = Standing();
  TapProp(*prop);
  EXPECT_EQ(prop->Health, 0);
  EXPECT_TRUE(prop->Chunks[0]->ActiveSelf());
  EXPECT_TRUE(prop->FX->ActiveSelf());
  EXPECT_FALSE(prop->GetComponent<Collider>()->Enabled());
  ordered_json dump = Dump();
  EXPECT_EQ(CrashSounds(dump), 1u);
  // Three props were placed and one is broken, so 2 remain to be counted.
  EXPECT_EQ(Fields(dump, "Breakables", "BrokenController")["number_Total"], 2);

  Script("wait 1.4");  // 2 s after the set was placed
  for (destruction* p : Props()) EXPECT_EQ(p->Health, 0);
  dump = Dump();
  EXPECT_EQ(Fields(dump, "Breakables", "BrokenController")["isPlay"], false);
  // Once the last prop has broken, isPlay stays false until the next set is placed; this wait
  // spans that pause, and the count starts again at 3.
  Script("wait 2.1");
  EXPECT_NE(Standing(), nullptr) << "a new set stands at the same points";
  EXPECT_EQ(Fields(Dump(), "Breakables", "BrokenController")["number_Total"], 3);
}

// The tapped prop breaks again when its own timer fires: that used to count a second time, and
// every count at or below zero ordered another set.
TEST_F(BubbleFieldScenario, ATapInAPropsFirstSecondsKeepsTheSetsBoundedForAMinute) {
  Smash();
  TapProp(*Standing());
  int sets = 0;
  bool wasPlaying = true;
  for (int second = 0; second < 60; ++second) {
    // Taps fall on seconds 0, 3, 6 and so on, and only if a prop stands then, so tapped and
    // self-broken props mix within the sets.
    if (destruction* prop = Standing(); prop && second % 3 == 0) TapProp(*prop);
    Script("wait 1");
    ASSERT_LE(Props().size(), 2 * 3u) << "second " << second << ": the set in play and the debris of the one before";
    const bool playing = Fields(Dump(), "Breakables", "BrokenController")["isPlay"];
    // Counts each change from not playing to playing, as seen once a second. Because wasPlaying
    // starts as true, the set placed by Smash is not counted.
    sets += playing && !wasPlaying;
    wasPlaying = playing;
  }
  EXPECT_GE(sets, 10);
  // In 60 s, one set every 4 s makes 15, and the limit leaves one to spare.
  EXPECT_LE(sets, 16) << "one set every 4 s at most";
}

TEST_F(BubbleFieldScenario, PropsThatStayForEverStillDoNotPileUp) {
  Smash();
  for (int frame = 0; frame < 60 * 40; frame += 10) {
    // The flag is cleared again every 10 frames so that props of newly placed sets are covered
    // too; the limit of six must then hold without it.
    for (destruction* prop : Props()) prop->DestroyAftertime = false;
    Script("frames 10");
    ASSERT_LE(Props().size(), 6u) << "frame " << frame;
  }
}

TEST_F(BubbleFieldScenario, LeavingTheTableClearsItAndNothingBreaksOutOfSight) {
  Smash();
  // The layer collision setting belongs to the whole physics world, so it must be undone on
  // leaving or it would carry over to whatever is played next.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(game21::kDebrisLayer, game21::kDebrisLayer));
  Script("click btn_BubbleWrap\nwait 0.7");
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(game21::kDebrisLayer, game21::kDebrisLayer)) << "the world's setting is back";
  // Taken after the table was left, so crashes from before do not matter. The 10 s that follow are
  // far longer than the 2 s in which an untouched prop breaks.
  const size_t crashes = CrashSounds(Dump());
  Script("wait 10");
  EXPECT_EQ(CrashSounds(Dump()), crashes);
  EXPECT_TRUE(Props().empty());
  Smash();
  EXPECT_EQ(Props().size(), 3u) << "a fresh set on coming back";
}

}  // namespace
}  // namespace vindra
