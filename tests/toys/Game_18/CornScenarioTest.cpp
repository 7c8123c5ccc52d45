// The corn toy rubbed with a finger: the entry, kernels popping with a sound and a haptic tap
// each, a cleared cob coming in afresh, the settings, and only kernels counted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "data/GameSettingMgr.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/PrimitiveColliders.h"
#include "support/OpenArea.h"
#include "support/ToyScenario.h"
#include "toys/Game_18/Corn.h"
#include "toys/Game_18/CornController.h"
#include "toys/Game_18/Game_18.h"

namespace vindra {
namespace {

using nlohmann::ordered_json;

class CornScenario : public test::ToyScenario {
 protected:
  void SetUp() override {
    ToyScenario::SetUp();
    ASSERT_TRUE(Open(Game_18Toy()));
  }

  static CornController& Controller() { return *FindObjectOfType<CornController>(); }
  static int Pops(const ordered_json& dump) { return static_cast<int>(CountSounds(dump, "kernel_pop")); }
  static int Ticks(const ordered_json& dump) { return static_cast<int>(CountHaptics(dump, "medium_impact")); }
  static int Left() {
    const std::vector<Corn*>& corns = Controller()._corns;
    return static_cast<int>(std::count_if(corns.begin(), corns.end(), [](const Corn* corn) {
      return corn->GetComponent<MeshRenderer>()->Enabled();
    }));
  }
  // Steps until rubbing is on; false when it does not come within `seconds`.
  // Also lets the app's splash cover, up for its first 4 s, lift.
  bool WaitForRubbing(float seconds = 3) {
    Script("wait 2.5");
    for (int frame = 0; frame < seconds * 60; ++frame) {
      if (Controller().IsStart()) return true;
      Script("frames 1");
    }
    return false;
  }
  static vec2 Screen(const vec3& world) {
    const vec3 p = Camera::Main()->WorldToScreenPoint(world);
    return {p.x / Screen::Width(), 1 - p.y / Screen::Height()};
  }
  static std::string At(vec2 fraction) { return std::to_string(fraction.x) + " " + std::to_string(fraction.y); }
  // One stroke across the cob along each row of kernels, from beyond its left side to beyond its right.
  void RubEveryRow() {
    std::vector<float> rows;
    for (const Corn* corn : Controller()._corns) {
      const float y = corn->transform().Position().y;
      if (std::none_of(rows.begin(), rows.end(), [&](float r) { return std::abs(r - y) < 0.1f; })) rows.push_back(y);
    }
    for (float y : rows)
      Script("drag " + At(Screen({-3.2f, y, -1})) + " " + At(Screen({3.2f, y, -1})) + " 0.3");
  }
};

TEST_F(CornScenario, TheCobComesInAndItsHuskLeavesLandingExactlyOnTheirEnds) {
  EXPECT_FALSE(Controller().IsStart());
  EXPECT_GT(Controller().transform().Position().y, Controller()._defaultPos.y);
  ASSERT_TRUE(WaitForRubbing());
  EXPECT_EQ(Controller().transform().Position(), Controller()._defaultPos);
  EXPECT_EQ(Controller()._trans_Leaf->transform().Position(), Controller()._starPos);
  EXPECT_EQ(Controller().NumberTotal(), static_cast<int>(Controller()._corns.size()));
  EXPECT_EQ(CountSounds(Dump(), "husk_rustle"), 1u);
}

TEST_F(CornScenario, EveryKernelUnderThePressPopsWithOneSoundAndOneTapEach) {
  ASSERT_TRUE(WaitForRubbing());
  Script("down " + At(Screen(Controller()._corns[40]->transform().Position())) + "\nframes 1");
  const int popped = static_cast<int>(Controller()._corns.size()) - Left();
  ordered_json dump = Dump();
  EXPECT_GE(popped, 2) << "the box reaches past one kernel";
  EXPECT_EQ(Pops(dump), popped);
  EXPECT_EQ(Ticks(dump), popped);
  EXPECT_EQ(Controller().NumberTotal(), static_cast<int>(Controller()._corns.size()) - popped);
  Script("frames 20\nup\nframes 1");  // holding on popped kernels finds nothing more
  dump = Dump();
  EXPECT_EQ(Pops(dump), popped);
  EXPECT_FALSE(Controller()._corns[40]->GetComponent<BoxCollider>()->Enabled());
}

TEST_F(CornScenario, RubbingTheCobClearsEveryKernelAndANewCobComesInDeafToRubs) {
  ASSERT_TRUE(WaitForRubbing());
  const int kernels = static_cast<int>(Controller()._corns.size());
  RubEveryRow();
  ASSERT_EQ(Left(), 0);
  ordered_json dump = Dump();
  EXPECT_EQ(Pops(dump), kernels) << "each kernel popped once";
  EXPECT_EQ(Ticks(dump), kernels);
  EXPECT_LE(Controller().NumberTotal(), 0);
  EXPECT_FALSE(Controller().IsStart());

  // A second after the last pop, the cob is restored.
  const double lastPop = dump["sounds"].back()["time"].get<double>();
  const double untilReset = lastPop + 1 - dump["time"].get<double>();
  ASSERT_GT(untilReset, 0.1);
  Script("frames " + std::to_string(static_cast<int>(std::round(untilReset * 60)) - 3));
  EXPECT_EQ(Left(), 0) << "the reset waits a second";
  Script("frames 6");
  EXPECT_EQ(Left(), kernels);
  EXPECT_GT(Controller().transform().Position().y, Controller()._defaultPos.y) << "coming in from above";
  Script("drag 0.3 0.5 0.7 0.5 0.4");  // on the cob coming in: ignored
  EXPECT_EQ(Left(), kernels);
  ASSERT_TRUE(WaitForRubbing());
  EXPECT_EQ(Controller().NumberTotal(), kernels);
  EXPECT_LE(FindObjectsOfType<MeshRenderer>(true).size(), size_t(kernels) + 40) << "the flying kernels are a pool";
}

// Something else on the kernels' layer among the kernels: it is neither messaged nor counted, so
// the cob ends exactly when its last kernel pops.
TEST_F(CornScenario, OnlyKernelsAreCountedSoTheCobNeverEndsEarly) {
  ASSERT_TRUE(WaitForRubbing());
  GameObject* silk = GameObject::Create("Silk");
  silk->SetLayer(LayerMask::NameToLayer("Kernel"));
  silk->transform().SetPosition(Controller()._corns[67]->transform().Position() - vec3(0.4f, 0.4f, 0.3f));
  silk->AddComponent<BoxCollider>()->SetSize(vec3(0.3f));
  RubEveryRow();
  EXPECT_EQ(Left(), 0);
  EXPECT_EQ(Controller().NumberTotal(), 0);
  EXPECT_EQ(Pops(Dump()), static_cast<int>(Controller()._corns.size()));
}

TEST_F(CornScenario, WithSoundAndVibrationOffKernelsStillPop) {
  Script("click btn_Sound\nframes 1\nclick btn_Vibration\nframes 1");
  ASSERT_FALSE(GameSettingMgr::Instance()->IsSoundOn());
  ASSERT_TRUE(WaitForRubbing());
  Script("drag 0.3 0.5 0.7 0.5 0.3");
  const ordered_json dump = Dump();
  EXPECT_LT(Left(), static_cast<int>(Controller()._corns.size()));
  EXPECT_EQ(Pops(dump), 0);
  EXPECT_EQ(Ticks(dump), 0);
  EXPECT_EQ(CountSounds(dump, "husk_rustle"), 0u);
}

TEST_F(CornScenario, TheCobStaysClearOfTheOverlayAndTheBanner) {
  ASSERT_TRUE(WaitForRubbing());
  for (const ivec2 size : {ivec2(720, 1280), ivec2(720, 960)}) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    Screen::SetResolution(size.x, size.y, true);
    Script("frames 1");
    const Rect open = test::OpenArea({"AdBanner"});
    for (MeshRenderer* renderer : Controller().gameObject().GetComponentsInChildren<MeshRenderer>())
      if (renderer->gameObject().name == "Core" || renderer->gameObject().name == "Stalk") {
        EXPECT_TRUE(test::Inside(test::OnScreen(*Camera::Main(), *renderer), open));
      }
  }
}

}  // namespace
}  // namespace vindra
