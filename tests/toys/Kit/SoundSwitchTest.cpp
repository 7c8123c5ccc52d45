// A toy's handler of the sound switch gets the new state, although the switch's callbacks run
// while IsSoundOn still reads the old one, and is not called once its owner is gone.
#include <gtest/gtest.h>

#include <vector>

#include "data/GameSettingMgr.h"
#include "engine/core/Objects.h"
#include "support/ToyScenario.h"
#include "toys/Kit/ToyScene.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {
namespace {

class Listener : public Component {};

using SoundSwitchTest = test::ToyScenario;

TEST_F(SoundSwitchTest, TheHandlerGetsTheNewStateWhileItsOwnerLives) {
  BootShell({{{"Stage", "Stage", Hex(0xa8e6cf), nullptr}, [](Scene&) { MakeToyStage(); }}});
  ASSERT_TRUE(Session().OpenScene("Stage"));
  auto* owner = GameObject::Create("Listener")->AddComponent<Listener>();
  std::vector<bool> heard;
  ToyShell::OnSoundSwitch(*owner, [&](bool soundOn) { heard.push_back(soundOn); });
  GameSettingMgr& settings = *GameSettingMgr::Instance();
  settings.SetIsSoundOn(false);
  settings.SetIsSoundOn(true);
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
  Destroy(&owner->gameObject());
  Script("frames 1");
  settings.SetIsSoundOn(false);
  EXPECT_EQ(heard.size(), 2u);
}

}  // namespace
}  // namespace vindra
