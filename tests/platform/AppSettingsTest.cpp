// Settings: the built-in defaults, settings.json over them, and the running engine's copy.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "platform/AppSettings.h"
#include "support/EngineFixture.h"

namespace vindra {
namespace {

namespace fs = std::filesystem;

// Each case gets a data directory of its own and an engine started on it, which DataDir() points
// there. At engine start the directory is still empty, so Current() begins with the built-in
// values. Cases that need a file write it afterwards, read it with Load(dir), which returns a
// separate value, and make that value current only through Install.
class AppSettingsTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("vindra-settings-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A killed run can leave a directory behind, and process ids are reused, so old content is
    // cleared first.
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Comes last so that the directory exists and `dir` is set before the base fixture can ask for
    // DataDir(); TearDown goes the other way round.
    EngineFixture::SetUp();
  }
  void TearDown() override {
    EngineFixture::TearDown();
    fs::remove_all(dir);
  }
  std::string DataDir() const override { return dir.string(); }
  // The temporary stream closes at the end of the statement, so the text is on disk before a
  // following Load reads it.
  void WriteSettings(const std::string& text) { std::ofstream(dir / "settings.json") << text; }
  fs::path dir;
};

TEST_F(AppSettingsTest, WithoutAFileTheBuiltInValuesHold) {
  const AppSettings& s = AppSettings::Current();
  EXPECT_EQ(s.displayName, "Vindra 3D");
  EXPECT_EQ(s.packageId, "com.vindra.vindra3d");
  EXPECT_EQ(s.remote.url, "http://127.0.0.1:9/Adc/vindra_android.json");
  EXPECT_TRUE(s.analytics.collectorUrl.empty());
  EXPECT_EQ(s.ads.mediationPartners.size(), 2u);
}

TEST_F(AppSettingsTest, TheFileOverridesWhatItHasAndAWrongTypeKeepsTheDefault) {
  WriteSettings(R"({"remote": {"url": "https://info.example.test/Adc/vindra_android.json", "totalTimeoutMs": 2500},
                    "ads": {"fillRate": 0.25, "seed": "seven"}, "analytics": {"batchSize": 10}})");
  AppSettings s = AppSettings::Load(dir);
  EXPECT_EQ(s.remote.url, "https://info.example.test/Adc/vindra_android.json");
  EXPECT_EQ(s.remote.totalTimeoutMs, 2500);
  // Compared with a fresh RemoteSettings, not a number, so a changed default does not break the
  // case.
  EXPECT_EQ(s.remote.connectTimeoutMs, RemoteSettings{}.connectTimeoutMs);
  EXPECT_EQ(s.ads.fillRate, 0.25);
  EXPECT_EQ(s.ads.seed, 0u);
  EXPECT_TRUE(Logged("settings.json: \"ads.seed\" has the wrong type; kept the default"));
  EXPECT_EQ(s.analytics.batchSize, 10u);
}

TEST_F(AppSettingsTest, AFileThatIsNotAnObjectIsLoggedAndIgnored) {
  // The text stops after the colon, so it cannot be parsed at all.
  WriteSettings("{\"remote\": ");
  EXPECT_EQ(AppSettings::Load(dir).remote.url, RemoteSettings{}.url);
  EXPECT_TRUE(Logged("settings.json is not a JSON object; using the built-in settings"));
}

TEST_F(AppSettingsTest, TheAppCanInstallItsOwnCopyWithACommandLineAddress) {
  WriteSettings(R"({"displayName": "Vindra Test"})");
  AppSettings s = AppSettings::Load(dir);
  s.SetRemoteUrl("http://127.0.0.1:8123/Adc/vindra_android.json");
  AppSettings::Install(*engine, s);
  EXPECT_EQ(AppSettings::Current().displayName, "Vindra Test");
  EXPECT_EQ(AppSettings::Current().remote.url, "http://127.0.0.1:8123/Adc/vindra_android.json");
}

}  // namespace
}  // namespace vindra
