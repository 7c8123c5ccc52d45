// The stored player document: the first-launch text byte for byte, what loads from stored texts
// of every shape, the backup of a broken one, and one atomic write per save.
#include <gtest/gtest.h>

#include <fstream>

#include "ShellDataFixture.h"
#include "data/DataPath.h"
#include "platform/AppSettings.h"

namespace vindra {
namespace {

// The tests place a text in the preferences or leave them empty, let the data layer load it, and
// then compare the live records and the text saved back. This constant is the reference for a
// first launch, for the file left by a failed save and for recovery from a broken text. It is
// compared as a string, so member order, the absence of blanks and the form of numbers, such as
// 1.0, all matter.
constexpr const char* kFirstLaunchDocument =
    R"({"info":{"isfirstplay":true,"vibrate":true,"sound":true,"israte":false,"musicnumber":1.0,"seasonumber":0},)"
    R"("appinfor":{"version_name":"1.0.0","version_code":"1","ads_show_banner":"1","ads_show_inter":"1",)"
    R"("ads_show_native":"0","ads_show_reward":"0","inter_start":"0","inter_delay":"30",)"
    R"("ads_banner":"vindra-house/bottom-banner-01","ads_inter":"vindra-house/interstitial-01",)"
    R"("ads_native":"not-have","ads_reward":"not-have","ads_account":"Vindra House Ads","product":"android_vindra3D",)"
    R"("update_mode":"0","update_tile":"New Version Available","update_message":"not-have",)"
    R"("update_action":"Update Now!","update_link":"not-have"}})";

class PlayerDocumentTest : public test::ShellDataFixture {};

TEST_F(PlayerDocumentTest, AFirstLaunchWritesTheDefaultDocumentExactly) {
  Boot();
  EXPECT_EQ(StoredDocument(), kFirstLaunchDocument);
  auto info = data->GetPlayerInfo();
  EXPECT_TRUE(info->isfirstplay && info->vibrate && info->sound);
  EXPECT_FALSE(info->israte);
  EXPECT_EQ(info->musicnumber, 1.0);
  EXPECT_EQ(info->seasonumber, 0);
  // The application record is checked against the defaults built from unchanged ad settings, so
  // the expected values need not be listed twice.
  EXPECT_EQ(data->GetAppInfo()->ToJson(), AppInfor::CreateDefault(AdNetworkSettings{})->ToJson());
}

TEST_F(PlayerDocumentTest, AnUpdateRewritesTheWholeDocumentInOrder) {
  Boot();
  auto info = data->GetPlayerInfo();
  info->seasonumber = 3;
  data->UpdateInfo(info);
  std::string expected = kFirstLaunchDocument;
  // The search text is 15 characters long: 11 letters, two quotes, a colon and the digit. Only
  // that stretch changes, so the rest of the document must come out as before.
  expected.replace(expected.find("\"seasonumber\":0"), 15, "\"seasonumber\":3");
  EXPECT_EQ(StoredDocument(), expected);
  EXPECT_EQ(data->GetPlayerInfo(), info);  // the same live record
}

TEST_F(PlayerDocumentTest, EachSaveIsOneWriteOneFsyncAndOneRename) {
  Boot();
  // A copy, because the store goes on counting; a reference could show the new numbers on both
  // sides.
  PrefsStore::WriteStats before = engine->prefs.Stats();
  model->UpdateData(DataPath::INFOVibration, false);
  const PrefsStore::WriteStats& after = engine->prefs.Stats();
  EXPECT_EQ(after.writes - before.writes, 1);
  EXPECT_EQ(after.fsyncs - before.fsyncs, 1);
  EXPECT_EQ(after.renames - before.renames, 1);
}

TEST_F(PlayerDocumentTest, AFailedSaveLeavesThePreviousFileWhole) {
  Boot();
  // A directory now holds the temporary file's name, so the save fails before it can replace the
  // good file. Boot has to come first, so that a complete file is already there.
  std::filesystem::create_directory(dir / "prefs.json.tmp");  // the next temp file cannot be made
  model->UpdateData(DataPath::INFOVibration, false);
  EXPECT_TRUE(Logged("Could not save preferences"));
  std::ifstream file(dir / "prefs.json");
  nlohmann::json onDisk = nlohmann::json::parse(file);
  // Reads the file itself, as the value in memory may already have moved on. The document is a
  // JSON text stored as a string inside the preferences' own JSON, hence the comparison with a
  // string.
  EXPECT_EQ(onDisk["DataPlayer"], kFirstLaunchDocument);
}

// One stored text and what it must load as. The name becomes part of the test's name.
struct StoredCase {
  const char* name;
  const char* stored;
  const char* expectedInfo;     // PlayerInfo as loaded
  const char* expectedVersion;  // appinfor.version_code as loaded
};
void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.name; }

class StoredDocumentTest : public test::ShellDataFixture, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredDocumentTest, LoadsMembersByNameAndTypeWithZeroForTheRest) {
  // Has to be stored before Boot, which is when the document is read.
  engine->prefs.SetString(DataPath::DataKey, GetParam().stored);
  Boot();
  EXPECT_EQ(data->GetPlayerInfo()->ToJson().dump(), GetParam().expectedInfo);
  EXPECT_EQ(data->GetAppInfo()->version_code, GetParam().expectedVersion);
  // Missing or wrongly typed members do not make a document broken: as long as the text is a JSON
  // object, no backup is made.
  EXPECT_FALSE(engine->prefs.HasKey(DataBaseModel::kBrokenDocumentKey));
}

// Absent members become false, zero or empty, not the first-launch defaults: with only sound
// stored, vibrate loads as false although a first launch has true. Types are matched strictly, so
// 1 is no flag and 2.0 is no integer, but the integer 3 does load as the decimal 3.0. 3000000000
// exceeds 2147483647 and counts as missing instead of wrapping.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredDocumentTest,
    ::testing::Values(
        StoredCase{"AllThere", R"({"info":{"isfirstplay":false,"vibrate":false,"sound":true,"israte":true,"musicnumber":2.5,"seasonumber":4},"appinfor":{"version_code":"7"}})",
                   R"({"isfirstplay":false,"vibrate":false,"sound":true,"israte":true,"musicnumber":2.5,"seasonumber":4})", "7"},
        StoredCase{"MissingMembersAreFalseZeroOrEmpty", R"({"info":{"sound":true}})",
                   R"({"isfirstplay":false,"vibrate":false,"sound":true,"israte":false,"musicnumber":0.0,"seasonumber":0})", ""},
        StoredCase{"WrongTypesCountAsMissing",
                   R"({"info":{"isfirstplay":1,"vibrate":"true","sound":true,"musicnumber":"2","seasonumber":2.0},"appinfor":{"version_code":5}})",
                   R"({"isfirstplay":false,"vibrate":false,"sound":true,"israte":false,"musicnumber":0.0,"seasonumber":0})", ""},
        StoredCase{"RecordsOfTheWrongTypeAreNewRecords", R"({"info":[true],"appinfor":"x"})",
                   R"({"isfirstplay":false,"vibrate":false,"sound":false,"israte":false,"musicnumber":0.0,"seasonumber":0})", ""},
        StoredCase{"IntegersOutsideInt32AreMissing", R"({"info":{"seasonumber":3000000000,"musicnumber":3}})",
                   R"({"isfirstplay":false,"vibrate":false,"sound":false,"israte":false,"musicnumber":3.0,"seasonumber":0})", ""},
        StoredCase{"UnknownMembersAreIgnored", R"({"info":{"seasonumber":-5,"extra":{}},"more":1})",
                   R"({"isfirstplay":false,"vibrate":false,"sound":false,"israte":false,"musicnumber":0.0,"seasonumber":-5})", ""}),
    [](const auto& info) { return std::string(info.param.name); });

class BrokenDocumentTest : public test::ShellDataFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(BrokenDocumentTest, IsKeptAsideAndTheChainGoesOnFromTheDefaults) {
  engine->prefs.SetString(DataPath::DataKey, GetParam());
  bool chainWentOn = false;
  // Calls InitData directly, not through Boot, to see that the callback still runs after a broken
  // text.
  data->InitData([&] { chainWentOn = true; });
  EXPECT_TRUE(chainWentOn);
  EXPECT_EQ(engine->prefs.GetString(DataBaseModel::kBrokenDocumentKey), GetParam());
  EXPECT_TRUE(Logged("The stored player record is not a JSON object; kept it under \"DataPlayer.broken\""));
  // The defaults have replaced the broken text under its own key, so the next launch finds a
  // proper document.
  EXPECT_EQ(StoredDocument(), kFirstLaunchDocument);
  EXPECT_TRUE(data->GetPlayerInfo()->sound);
}

// Covers text cut off midway, valid JSON that is not an object, and a complete object with more
// text behind it, which must not be accepted for its first part.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenDocumentTest,
                         ::testing::Values("{\"info\":{\"sound\":tr", "[1,2,3]", "\"text\"", "", "null",
                                           "{\"info\":{}} trailing"));

TEST_F(PlayerDocumentTest, AfterARelaunchTheStoredValuesHold) {
  Boot();
  settings->SetIsSoundOn(false);
  // The settings are read again after the relaunch, so the value below can only come from what was
  // saved.
  Relaunch();
  EXPECT_FALSE(settings->IsSoundOn());
  EXPECT_FALSE(data->GetPlayerInfo()->sound);
}

}  // namespace
}  // namespace vindra
