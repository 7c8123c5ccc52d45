// The preference store: round trip, atomic write-through, and failed writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace vindra {
namespace {

namespace fs = std::filesystem;

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GlobalLog().SetEcho(false);
    GlobalLog().Clear();
    dir = fs::temp_directory_path() / ("vindra-prefs-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string FileText() const {
    std::ifstream in(dir / "prefs.json");
    return {std::istreambuf_iterator<char>(in), {}};
  }
  fs::path dir;
};

TEST_F(PrefsTest, ValuesSurviveReopeningAndEachChangeIsOneWriteFsyncRename) {
  PrefsStore store;
  store.Open(dir);
  store.SetString("DataPlayer", R"({"a":1})");
  store.SetInt("count", 3);
  store.SetString("count", "3");  // unchanged: no write
  EXPECT_EQ(store.Stats().writes, 2);
  EXPECT_EQ(store.Stats().fsyncs, 2);
  EXPECT_EQ(store.Stats().renames, 2);
  EXPECT_FALSE(fs::exists(dir / "prefs.json.tmp"));

  PrefsStore again;
  again.Open(dir);
  EXPECT_EQ(again.GetString("DataPlayer"), R"({"a":1})");
  EXPECT_EQ(again.GetInt("count"), 3);
  EXPECT_EQ(again.GetString("missing", "fallback"), "fallback");
  EXPECT_EQ(FileText(), R"({"DataPlayer":"{\"a\":1}","count":"3"})");
}

TEST_F(PrefsTest, AFailedWriteLeavesThePreviousFileWholeAndIsLogged) {
  PrefsStore store;
  store.Open(dir);
  store.SetString("k", "first");
  fs::create_directory(dir / "prefs.json.tmp");  // the temp file cannot be created
  store.SetString("k", "second");
  EXPECT_TRUE(GlobalLog().Contains("Could not save preferences"));
  EXPECT_EQ(FileText(), R"({"k":"first"})");
  fs::remove(dir / "prefs.json.tmp");
  EXPECT_TRUE(store.Save());  // the unsaved change goes out with the next save
  EXPECT_EQ(FileText(), R"({"k":"second"})");
}

TEST_F(PrefsTest, ABrokenFileIsSetAsideAndTheStoreStartsEmpty) {
  fs::create_directories(dir);
  std::ofstream(dir / "prefs.json") << "{not json";
  PrefsStore store;
  store.Open(dir);
  EXPECT_FALSE(store.HasKey("anything"));
  EXPECT_TRUE(fs::exists(dir / "prefs.json.bad"));
  EXPECT_TRUE(GlobalLog().Contains("prefs.json.bad"));
}

}  // namespace
}  // namespace vindra
