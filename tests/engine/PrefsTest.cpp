// The preference store: round trip, atomic write-through, and failed writes.
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace vindra {
namespace {

namespace fs = std::filesystem;

// Root writes into read-only directories; with these capabilities lowered for this thread it
// meets permissions as a player does.
class PermissionsApply {
 public:
  PermissionsApply() {
    syscall(SYS_capget, &_header, _saved);
    __user_cap_data_struct lowered[2] = {_saved[0], _saved[1]};
    lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
    syscall(SYS_capset, &_header, lowered);
  }
  ~PermissionsApply() { syscall(SYS_capset, &_header, _saved); }

 private:
  __user_cap_header_struct _header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct _saved[2]{};
};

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

TEST_F(PrefsTest, BytesThatAreNotUtf8AreRefusedAndLaterSavesStillWork) {
  PrefsStore store;
  store.Open(dir);
  store.SetString("k", "kept");
  store.SetString("k", "\xff\xfe");  // once ended the app: JSON text cannot hold them (a fuzz find)
  store.SetString("\xc3", "v");
  EXPECT_EQ(GlobalLog().Count("not UTF-8 text"), 2u);
  EXPECT_FALSE(store.HasKey("\xc3"));
  store.SetString("k", "later");
  EXPECT_EQ(FileText(), R"({"k":"later"})");
}

TEST_F(PrefsTest, ABrokenFileIsSetAsideAndTheStoreStartsEmpty) {
  // A zero-filled tail, as a crash can leave, once read as whole: the parser stops at a NUL.
  for (const std::string& text : {std::string("{not json"), std::string("{\"k\":\"v\"}\0\0\0\0", 13)}) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "prefs.json", std::ios::binary) << text;
    PrefsStore store;
    store.Open(dir);
    EXPECT_FALSE(store.HasKey("k"));
    EXPECT_TRUE(fs::exists(dir / "prefs.json.bad"));
    EXPECT_TRUE(GlobalLog().Contains("prefs.json.bad"));
  }
}

// A store whose saves fail for a while: `failing` makes the next save fail, `mend` undoes it.
struct Failure {
  const char* what;
  std::function<void(const fs::path& dir)> failing;
  std::function<void(const fs::path& dir)> mend;
};

class PrefsFailureTest : public PrefsTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(PrefsFailureTest, TheAppGoesOnLogsOnceKeepsTheOldFileAndRetriesAtTheNextSave) {
  const Failure& f = GetParam();
  fs::create_directories(dir);
  PrefsStore store;
  store.Open(dir);
  store.SetString("k", "first");
  const std::string before = FileText();
  {
    PermissionsApply permissions;
    for (int change = 0; change < 3; ++change) {
      f.failing(dir);
      store.SetString("k", "change " + std::to_string(change));
      EXPECT_EQ(FileText(), before) << f.what;
    }
    f.mend(dir);
  }
  EXPECT_EQ(GlobalLog().Count("Could not save preferences"), 1u) << f.what;
  store.SetString("k", "after");
  EXPECT_EQ(FileText(), R"({"k":"after"})") << f.what;
  EXPECT_TRUE(GlobalLog().Contains("Saved preferences again")) << f.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, PrefsFailureTest,
    ::testing::Values(
        Failure{"read-only directory", [](const fs::path& d) { ::chmod(d.c_str(), 0555); },
                [](const fs::path& d) { ::chmod(d.c_str(), 0755); }},
        // The write itself fails with ENOSPC: the temp file is the kernel's always-full device.
        Failure{"full disk", [](const fs::path& d) { fs::create_symlink("/dev/full", d / "prefs.json.tmp"); },
                [](const fs::path&) {}}));

TEST_F(PrefsTest, ADataPathThatIsAFileKeepsTheStoreInMemoryAndLogsOnce) {
  std::ofstream(dir) << "a file";
  PrefsStore store;
  store.Open(dir);
  store.SetString("k", "one");
  store.SetString("k", "two");
  EXPECT_EQ(store.GetString("k"), "two");
  EXPECT_EQ(GlobalLog().Count("Could not save preferences"), 1u);
  fs::remove(dir);
  fs::create_directories(dir);
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(FileText(), R"({"k":"two"})");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace vindra
