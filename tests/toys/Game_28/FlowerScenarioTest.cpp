// The flower played like a finger: a tap plucks a petal with a sound and one on the counter, a
// held petal hangs where it was, plucked petals do not count twice, and after the last pluck the
// next ground contact puts every petal back, kinematic and at rest.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "engine/core/GameObject.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "support/OpenArea.h"
#include "support/ToyScenario.h"
#include "toys/Game_28/Game_28.h"

namespace vindra {
namespace {

using nlohmann::ordered_json;

// Plays the flower through scripted touches and reads the outcome from JSON dumps: FlowerGame
// holds the petals still to be plucked, PetalScript tells whether a petal is on the flower, and
// the counter text shows the plucks so far. SetUp reads the number of petals from the opened toy,
// and the expected totals are derived from it. Touch points come from the live transforms at the
// moment a script is built, so a petal that moves needs a new point. Petal indices start at 0 here
// while the scene's names start at 1, so index 2 is Petal_3.
std::string PetalPath(int i) { return "Flower/Petal_" + std::to_string(i + 1); }

class FlowerScenario : public test::ToyScenario {
 protected:
  void SetUp() override {
    ToyScenario::SetUp();
    ASSERT_TRUE(Open(Game_28Toy()));
    Script("wait 0.5");
    // The bloom's size can differ from one opening to the next, so it is read here instead of
    // being fixed; the tests use indices up to 5, which the minimum of eight petals covers.
    petals = static_cast<int>(Flower(Dump())["lstTrans"].size());
  }
  static const ordered_json& Flower(const ordered_json& dump) { return Fields(dump, "Flower", "FlowerGame"); }
  static const ordered_json& Petal(const ordered_json& dump, int i) { return Fields(dump, PetalPath(i), "PetalScript"); }
  static std::string Counter(const ordered_json& dump) {
    return Fields(dump, "PetalCanvas/CounterGroup/Counter/_txtShow", "Text")["text"].get<std::string>();
  }
  static float Height(const ordered_json& dump, int i) { return Object(dump, PetalPath(i))["position"][1].get<float>(); }
  // A petal counts as on the flower only if its flag, its body and its gravity setting all agree.
  // The velocities are compared with exact zeros, so a petal put back with some leftover motion
  // fails.
  static bool OnFlower(const ordered_json& dump, int i) {
    const ordered_json& petal = Object(dump, PetalPath(i));
    const ordered_json& body = petal["body"];
    return Petal(dump, i)["isDefault"] == true && body["kinematic"] == true &&
           body["velocity"] == ordered_json::array({0.0f, 0.0f, 0.0f}) &&
           body["angularVelocity"] == ordered_json::array({0.0f, 0.0f, 0.0f}) &&
           Fields(dump, PetalPath(i), "Rigidbody")["useGravity"] == false;
  }
  // A point on the petal's outer half, clear of its neighbours and the heart.
  std::string OnPetal(int i) {
    const Transform& petal = Live(PetalPath(i)).transform();
    // The offset follows the petal's own up direction, so it leads outwards whichever way the
    // petal is turned.
    return ScriptPointOf(petal.Position() + petal.Up() * 0.3f - vec3(0, 0, 0.1f));
  }
  // Presses and releases at the petal's present place, then runs one frame so that the pluck shows
  // in the next dump.
  void Pluck(int i) { Script("tap " + OnPetal(i) + "\nframes 1"); }

  int petals = 0;
};

TEST_F(FlowerScenario, TheBloomHasEightToTwelvePetalsAllOnTheFlowerAndShowsClearOfTheWidgets) {
  EXPECT_GE(petals, 8);
  EXPECT_LE(petals, 12);
  const ordered_json dump = Dump();
  EXPECT_EQ(Flower(dump)["numberPetal"], petals);
  for (int i = 0; i < petals; ++i) EXPECT_TRUE(OnFlower(dump, i)) << i;
  EXPECT_EQ(Counter(dump), "0");
  // The same bloom has to fit a tall and a shorter screen; a frame runs after each change so the
  // layout and camera follow before anything is measured.
  for (const ivec2 size : {ivec2(720, 1280), ivec2(720, 960)}) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    Screen::SetResolution(size.x, size.y, true);
    Script("frames 1");
    Rect open = test::OpenArea({"AdBanner"});
    const Rect pill = Live("PetalCanvas/CounterGroup/Counter").GetComponent<RectTransform>()->ScreenRect();
    // Cuts the open area at the counter's lower edge: with open.y at 100 and pill.y at 1000, the
    // height becomes 900. It needs y to grow upwards.
    open.height = pill.y - open.y;  // below the counter too
    for (int i = 0; i < petals; ++i) {
      const Rect shown = test::OnScreen(*Camera::Main(), *Live(PetalPath(i)).GetComponent<MeshRenderer>());
      EXPECT_TRUE(test::Inside(shown, open)) << i << " at " << shown.x << ", " << shown.y << " " << shown.width << " x "
                                             << shown.height << " in " << open.y << " .. " << open.max().y;
    }
  }
}

TEST_F(FlowerScenario, ATapPlucksAPetalWithASoundAndItFalls) {
  const float grown = Height(Dump(), 2);
  Pluck(2);
  ordered_json dump = Dump();
  EXPECT_EQ(Counter(dump), "1");
  // The flower's own number goes down by one as the counter goes up by one; the two are checked
  // apart because only the first starts again with a new bloom.
  EXPECT_EQ(Flower(dump)["numberPetal"], petals - 1);
  EXPECT_EQ(CountSounds(dump, "petal_pluck"), 1u);
  EXPECT_EQ(Petal(dump, 2)["isDefault"], false);
  EXPECT_EQ(Object(dump, PetalPath(2))["body"]["kinematic"], false);
  Script("wait 0.6");
  EXPECT_LT(Height(Dump(), 2), grown - 0.5f);
  EXPECT_TRUE(OnFlower(Dump(), 3)) << "its neighbours stay";
}

TEST_F(FlowerScenario, AHeldPetalHangsWhereItWasAndDropsWhenLetGo) {
  const ordered_json before = Dump();
  Script("down " + OnPetal(0) + "\nwait 1");
  ordered_json dump = Dump();
  // The petal is already loose while it is held, so it is the hold and not a kinematic body that
  // keeps it at its height for the second.
  EXPECT_EQ(Object(dump, PetalPath(0))["body"]["kinematic"], false);
  EXPECT_NEAR(Height(dump, 0), Height(before, 0), 1e-3f) << "held against its fall";
  EXPECT_EQ(Counter(dump), "0") << "it counts when it is let go";
  Script("up\nframes 1");
  EXPECT_EQ(Counter(Dump()), "1");
  Script("frames 2");
  // Only the sign is checked: a petal released from rest has a negative y velocity as soon as it
  // begins to fall.
  EXPECT_LT(Object(Dump(), PetalPath(0))["body"]["velocity"][1].get<float>(), 0) << "from rest, now falling";
}

TEST_F(FlowerScenario, APressAndReleaseWithinOneFramePlucksToo) {
  // No frame runs between press and release, so the toy meets both at once and must still pluck
  // the petal and let go of it.
  Script("down " + OnPetal(4) + "\nup\nframes 1");
  const ordered_json dump = Dump();
  EXPECT_EQ(Counter(dump), "1");
  EXPECT_EQ(Object(dump, PetalPath(4))["body"]["kinematic"], false);
  EXPECT_TRUE(Flower(dump)["tranActivities"].is_null()) << "nothing is left held";
}

TEST_F(FlowerScenario, APluckedPetalLiftedAgainNeitherCountsNorSounds) {
  Pluck(1);
  Script("wait 2");  // on the ground now
  // The petal has fallen by now, so the tap aims at its present centre, not at the outer half that
  // OnPetal picks for a hanging one.
  Script("tap " + ScriptPointOf(Live(PetalPath(1)).transform().Position()) + "\nwait 0.2");
  const ordered_json dump = Dump();
  EXPECT_EQ(Counter(dump), "1");
  EXPECT_EQ(CountSounds(dump, "petal_pluck"), 1u);
  // A second decrement here would let the flower count as empty while a petal still hangs on it.
  EXPECT_EQ(Flower(dump)["numberPetal"], petals - 1);
}

TEST_F(FlowerScenario, AfterTheLastPluckTheNextGroundContactPutsEveryPetalBack) {
  // From the lowest up, so that no falling petal passes in front of one still to be plucked.
  std::vector<int> order(static_cast<size_t>(petals));
  std::iota(order.begin(), order.end(), 0);
  const ordered_json grown = Dump();
  // All heights come from one dump taken before the first pluck, so the order cannot shift while
  // petals fall.
  std::sort(order.begin(), order.end(), [&](int a, int b) { return Height(grown, a) < Height(grown, b); });
  // The highest petal is set aside to be plucked last; order then holds all the others.
  const int last = order.back();
  order.pop_back();
  for (const int i : order) {
    Pluck(i);
    // Gives the plucked petal time to drop away before the next tap is aimed.
    Script("wait 0.3");
  }
  Script("wait 2.5");  // every plucked petal has landed, and the flower still holds one
  ordered_json dump = Dump();
  // The rest of the test needs exactly one petal left, so a missed or doubled pluck ends it here.
  ASSERT_EQ(Flower(dump)["numberPetal"], 1);
  EXPECT_FALSE(OnFlower(dump, order[0])) << "ground contacts change nothing while a petal remains";
  EXPECT_TRUE(OnFlower(dump, last));

  Pluck(last);
  // The pluck itself leaves none on the flower; it is this petal's landing that brings the bloom
  // back, so the wait has to cover the fall.
  Script("wait 3");
  dump = Dump();
  EXPECT_EQ(Flower(dump)["numberPetal"], petals);
  // With 8 petals, the eight plucks leave the counter at 8 while numberPetal has gone from 0 back
  // to 8.
  EXPECT_EQ(Counter(dump), std::to_string(petals));
  for (int i = 0; i < petals; ++i) {
    EXPECT_TRUE(OnFlower(dump, i)) << i;
    // Compared exactly, so a petal has to be set to its stored start; one merely moved close to it
    // would fail.
    EXPECT_EQ(Object(dump, PetalPath(i))["position"], Petal(dump, i)["posStart"]) << i;
  }
  Pluck(0);
  EXPECT_EQ(Counter(Dump()), std::to_string(petals + 1)) << "the count goes on across bloomings";
}

// Something on the petals' layer that is not a petal is left alone, with or without a body.
TEST_F(FlowerScenario, APressOnSomethingThatIsNotAPetalHoldsNothing) {
  for (const bool withBody : {false, true}) {
    GameObject* stone = GameObject::Create(withBody ? "Pebble" : "Stone");
    // On the petals' own layer the press can hit the object, so it is the missing petal script and
    // not the layer that has to keep it from being held.
    stone->SetLayer(Live(PetalPath(0)).Layer());
    stone->transform().SetPosition({0, -1.6f, -1});
    stone->AddComponent<BoxCollider>()->SetSize(vec3(0.6f));
    // The body starts kinematic because a pluck makes a body non-kinematic, which is the change
    // checked for below.
    if (withBody) stone->AddComponent<Rigidbody>()->SetKinematic(true);
    Script("frames 1\ndown " + ScriptPointOf(stone->transform().Position()) + "\nframes 3\nup\nframes 1");
    const ordered_json dump = Dump();
    // Without this check the test would also pass if the press had missed the object altogether.
    EXPECT_EQ(Flower(dump)["raycasthit"], stone->name) << "the ray did reach it";
    EXPECT_EQ(Counter(dump), "0");
    if (withBody) {
      EXPECT_EQ(Object(dump, stone->name)["body"]["kinematic"], true) << "not made to fall";
    }
  }
}

TEST_F(FlowerScenario, WithSoundOffAPluckStillCountsButIsSilent) {
  Script("click btn_Sound\nframes 1");
  Pluck(5);
  const ordered_json dump = Dump();
  EXPECT_EQ(Counter(dump), "1");
  EXPECT_EQ(CountSounds(dump, "petal_pluck"), 0u);
}

}  // namespace
}  // namespace vindra
