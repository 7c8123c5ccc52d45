// The light-bulb toy played like a finger: bulbs arc into view once a second; a tap on one pops
// it with a burst, a sound, a haptic and one more on the counter; bulbs and bursts come back from
// their pools, a reused bulb at rest; taps on nothing, or on something that is no bulb, do nothing.
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PrimitiveColliders.h"
#include "support/ToyScenario.h"
#include "toys/Game_34/Game_34.h"
#include "toys/Game_34/LightBulb.h"
#include "toys/Game_34/LightBulbController.h"

namespace vindra::test {
namespace {

class BulbScenarioTest : public ToyScenario {
 protected:
  void SetUp() override {
    ToyScenario::SetUp();
    ASSERT_TRUE(Open(Game_34Toy()));
    controller = LightBulbController::Instance();
    ASSERT_NE(controller, nullptr);
  }
  static std::vector<LightBulb*> Flying() { return FindObjectsOfType<LightBulb>(); }
  // A tap on the point `offset` of the object (the globe, for a bulb) as it is now.
  void TapOn(const GameObject& object, const vec3& offset = {0, 0.6f, 0}) {
    const vec3 screen = controller->mainCamera->WorldToScreenPoint(object.transform().TransformPoint(offset));
    Script("tap " + std::to_string(screen.x / 720) + " " + std::to_string(1 - screen.y / 1280));
  }
  // Smashes the bulb that has flown longest; null when none flies.
  LightBulb* SmashOldest() {
    std::vector<LightBulb*> flying = Flying();
    if (flying.empty()) return nullptr;
    TapOn(flying.front()->gameObject());
    return flying.front();
  }
  // Steps until a bulb has just been launched (its first frame in the air); false after 2 s.
  bool UntilLaunch() {
    const size_t before = Flying().size();
    for (int frame = 0; frame < 120; ++frame) {
      Script("frames 1");
      if (Flying().size() > before) return true;
    }
    return false;
  }
  int PlayingBursts() const {
    int n = 0;
    for (ParticleSystem* glass : FindObjectsOfType<ParticleSystem>()) n += glass->gameObject().name == "Glass";
    return n;
  }
  LightBulbController* controller = nullptr;
};

TEST_F(BulbScenarioTest, ABulbIsThrownIntoViewOnceASecond) {
  ASSERT_TRUE(UntilLaunch());
  Script("wait 0.95");
  EXPECT_EQ(Flying().size(), 1u);
  Script("wait 2.1");
  EXPECT_EQ(Flying().size(), 4u) << "one a second";
  Script("wait 1");
  EXPECT_EQ(Flying().size(), 4u) << "the first has gone back to the pool";
  EXPECT_EQ(FindObjectsOfType<LightBulb>(true).size(), 5u) << "and is used again next";
}

TEST_F(BulbScenarioTest, ATapPopsABulbWithABurstASoundAHapticAndACount) {
  Script("wait 1.6");
  LightBulb* bulb = SmashOldest();
  ASSERT_NE(bulb, nullptr);
  const auto dump = Dump();
  EXPECT_FALSE(bulb->gameObject().ActiveSelf()) << "it vanished";
  ASSERT_EQ(controller->poolObjs.size(), 1u);
  EXPECT_EQ(controller->poolObjs.front().Get(), &bulb->gameObject());
  EXPECT_EQ(controller->number, 1);
  EXPECT_EQ(Fields(dump, "CounterCanvas/CounterGroup/Counter/numberText", "Text")["text"], "1");
  EXPECT_EQ(CountSounds(dump, "bulb_pop"), 1u);
  EXPECT_EQ(CountHaptics(dump, "medium_impact"), 1u);
  Script("frames 2");
  EXPECT_EQ(PlayingBursts(), 1);
  EXPECT_GT(FindObjectOfType<ParticleSystem>()->ParticleCount(), 10);
}

// The mend: a parked bulb kept its spin, and a reused one flew off turning.
TEST_F(BulbScenarioTest, AReusedBulbStartsFromRest) {
  ASSERT_TRUE(UntilLaunch());
  Script("wait 0.4");
  LightBulb* first = Flying().front();
  first->rigidbody->SetAngularVelocity({0, 0, 9});
  SmashOldest();
  ASSERT_FALSE(first->gameObject().ActiveSelf());
  ASSERT_TRUE(UntilLaunch()) << "the next launch takes it from the pool";
  ASSERT_TRUE(first->gameObject().ActiveSelf());
  Script("frames 1");
  EXPECT_EQ(first->rigidbody->AngularVelocity(), vec3(0));
  const float speed = glm::length(first->rigidbody->Velocity() - Physics::Gravity() * Time::FixedDeltaTime());
  EXPECT_GE(speed, controller->minSpeed * Time::FixedDeltaTime() / first->rigidbody->Mass() - 0.01f)
      << "only the launch moves it";
  EXPECT_LE(speed, controller->maxSpeed * Time::FixedDeltaTime() / first->rigidbody->Mass() + 0.01f);
}

TEST_F(BulbScenarioTest, ABulbSmashedJustBeforeItsEndIsParkedOnce) {
  ASSERT_TRUE(UntilLaunch());
  LightBulb* bulb = Flying().front();
  Script("wait 3.9");
  TapOn(bulb->gameObject());
  Script("wait 0.5");
  size_t parked = 0;
  for (const Ref<GameObject>& object : controller->poolObjs) parked += object.Get() == &bulb->gameObject();
  EXPECT_LE(parked, 1u);
  EXPECT_EQ(controller->number, 1) << "it was still in the air";
}

TEST_F(BulbScenarioTest, TwoPopsWithinThreeSecondsUseTwoBurstsAndALaterOneReusesTheFirst) {
  Script("wait 2.3");
  SmashOldest();
  Script("frames 2");
  SmashOldest();
  Script("frames 2");
  EXPECT_EQ(PlayingBursts(), 2);
  Script("wait 3.2");
  EXPECT_EQ(controller->poolPar.size(), 2u);
  const GameObject* first = controller->poolPar.front().Get();
  ASSERT_NE(SmashOldest(), nullptr);
  EXPECT_EQ(controller->poolPar.size(), 1u);
  EXPECT_TRUE(first->ActiveSelf()) << "the oldest burst is used again";
}

TEST_F(BulbScenarioTest, ATapOnNothingOrOnSomethingThatIsNoBulbChangesNothing) {
  GameObject* decoy = GameObject::Create("Decoy");
  decoy->SetLayer(LayerMask::NameToLayer("Bulb"));
  decoy->AddComponent<BoxCollider>()->SetSize(vec3(2));
  Script("wait 0.5");
  TapOn(*decoy, vec3(0));
  Script("tap 0.5 0.9\nframes 2");
  const auto dump = Dump();
  EXPECT_EQ(controller->number, 0);
  EXPECT_EQ(CountSounds(dump, "bulb_pop"), 0u);
  EXPECT_EQ(CountHaptics(dump, "medium_impact"), 0u);
  EXPECT_EQ(PlayingBursts(), 0);
}

TEST_F(BulbScenarioTest, WithSoundAndVibrationOffAPopIsSilentAndStillCounts) {
  Script("click btn_Sound\nframes 1\nclick btn_Vibration\nwait 1.5");
  ASSERT_NE(SmashOldest(), nullptr);
  const auto dump = Dump();
  EXPECT_EQ(controller->number, 1);
  EXPECT_EQ(CountSounds(dump, "bulb_pop"), 0u);
  EXPECT_EQ(CountHaptics(dump, "medium_impact"), 0u);
}

}  // namespace
}  // namespace vindra::test
