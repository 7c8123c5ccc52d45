// Settings: mirroring the record, persisting changes, and the order of the sound notification.
#include <gtest/gtest.h>

#include "ShellDataFixture.h"

namespace vindra {
namespace {

// Runs the settings object against a booted record tree, checking three places a flag can live:
// the object's own field, the live record and the stored text. Setters are called on the settings
// object, then the tests compare those places and count the sound subscribers' calls. Boot runs
// before each test body, so the flags start from the first-launch values, with sound and vibration
// on.
class GameSettingMgrTest : public test::ShellDataFixture {
 protected:
  void SetUp() override {
    ShellDataFixture::SetUp();
    Boot();
  }
  bool StoredFlag(const char* member) const {
    // Parses the stored text afresh, so it shows what was saved and not the live record. A missing
    // or non-boolean member throws and fails the test.
    return nlohmann::json::parse(StoredDocument())["info"][member].get<bool>();
  }
};

TEST_F(GameSettingMgrTest, InitilizeMirrorsTheRecordAndRunsItsCallback) {
  // Edits the live record directly, without an update, so the settings can only learn of these
  // values through Initilize.
  auto info = data->GetPlayerInfo();
  info->sound = false;
  info->israte = true;
  bool called = false;
  settings->Initilize([&] { called = true; });
  EXPECT_TRUE(called);
  EXPECT_FALSE(settings->IsSoundOn());
  EXPECT_TRUE(settings->IsVibration());
  EXPECT_TRUE(settings->IsFirstPlay());
  EXPECT_TRUE(settings->IsRate());
}

TEST_F(GameSettingMgrTest, ASoundToggleCallsEachSubscriberOnceWhileTheOldValueStillReads) {
  std::vector<std::string> calls;
  settings->OnSoundChange.push_back([&] { calls.push_back(std::string("first sees ") + (settings->IsSoundOn() ? "on" : "off")); });
  settings->OnSoundChange.push_back([&] {
    calls.push_back("second");
    settings->OnSoundChange.push_back([] {});  // subscribing during the notification is harmless
  });
  settings->SetIsSoundOn(false);
  // Subscribers run in the order they were added, and the first still reads "on" because the field
  // changes after the notification. The one added midway leaves no trace in this list.
  EXPECT_EQ(calls, (std::vector<std::string>{"first sees on", "second"}));
  EXPECT_FALSE(settings->IsSoundOn());
  EXPECT_FALSE(StoredFlag("sound"));
}

TEST_F(GameSettingMgrTest, SettingTheCurrentValueWritesAndCallsNothing) {
  int calls = 0;
  settings->OnSoundChange.push_back([&] { ++calls; });
  // Both flags are already true after Boot, so the two calls below change nothing and the write
  // count must stand still.
  int writes = engine->prefs.Stats().writes;
  settings->SetIsSoundOn(true);
  settings->SetIsVibration(true);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(engine->prefs.Stats().writes, writes);
}

TEST_F(GameSettingMgrTest, OtherFlagsArePersistedWithoutASoundNotification) {
  int calls = 0;
  settings->OnSoundChange.push_back([&] { ++calls; });
  settings->SetIsVibration(false);
  settings->SetIsRate(true);
  settings->SetIsFirstPlay(false);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(StoredFlag("vibrate"));
  EXPECT_TRUE(StoredFlag("israte"));
  EXPECT_FALSE(StoredFlag("isfirstplay"));
  EXPECT_FALSE(settings->IsVibration());
}

TEST_F(GameSettingMgrTest, AfterClearingTheSubscribersAToggleStillPersists) {
  int calls = 0;
  settings->OnSoundChange.push_back([&] { ++calls; });
  settings->ClearListernerOnSoundChange();
  // Saving must not depend on anyone being subscribed.
  settings->SetIsSoundOn(false);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(StoredFlag("sound"));
  // Back to on, a real change again, which shows that the setter goes on saving after the list was
  // cleared.
  settings->SetIsSoundOn(true);
  EXPECT_TRUE(StoredFlag("sound"));
}

TEST_F(GameSettingMgrTest, AToggleMadeByAnotherWriterOfTheRecordIsAnnouncedToo) {
  int calls = 0;
  settings->OnSoundChange.push_back([&] { ++calls; });
  auto info = data->GetPlayerInfo();
  info->sound = false;
  // Sound is announced because the record was updated, even though no setter ran. Afterwards the
  // record says off while the settings field still says on.
  data->UpdateInfo(info);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(settings->IsSoundOn());  // the field follows only its own setter
}

// Uses the plain engine fixture without Boot, so there is no loaded record behind the settings.
class GameSettingMgrAloneTest : public test::EngineFixture {};

TEST_F(GameSettingMgrAloneTest, BeforeInitilizeTheFlagsAreFieldsOnly) {
  auto* alone = GameObject::Create("Settings")->AddComponent<GameSettingMgr>();
  alone->SetIsSoundOn(false);
  EXPECT_FALSE(alone->IsSoundOn());
  EXPECT_TRUE(alone->IsVibration());
}

TEST_F(GameSettingMgrTest, TheToyVisitValuesArePlainAndNotStored) {
  std::string before = StoredDocument();
  // Neither setter updates the record, so the stored text must stay identical to the copy taken
  // above.
  settings->SetTimeStartLevel(12.5f);
  settings->SetNameLevelPlay("Game_63");
  EXPECT_EQ(settings->TimeStartLevel(), 12.5f);
  EXPECT_EQ(settings->NameLevelPlay(), "Game_63");
  EXPECT_EQ(StoredDocument(), before);
}

}  // namespace
}  // namespace vindra
