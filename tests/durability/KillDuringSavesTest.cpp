// Kills the app with SIGKILL at random moments while it changes settings as fast as it can, and
// checks what a player would find at the next start: a preference file that parses with a whole
// record in it, a start that takes that record (never the defaults once a save has happened),
// and analytics stores that open and read, a torn last line skipped. VINDRA_KILLS sets the count.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <thread>

#include "platform/EventDatabase.h"
#include "platform/EventLinesFile.h"

extern char** environ;

namespace vindra {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Starts vindra with its output thrown away.
pid_t Start(const std::vector<std::string>& args) {
  std::vector<std::string> words{VINDRA_BINARY};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

int Wait(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

// The sound and vibration settings of a stored player record, as "sound=1 vibrate=0".
std::string Settings(const nlohmann::json& record) {
  const nlohmann::json& info = record["info"];
  return "sound=" + std::to_string(info["sound"].get<bool>()) + " vibrate=" + std::to_string(info["vibrate"].get<bool>());
}

class KillDuringSavesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("vindra-durability-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    std::ofstream toggles(dir / "toggles.vindra");
    for (int i = 0; i < 400; ++i) toggles << "click btn_Sound\nframes 1\nclick btn_Vibration\nframes 1\n";
    std::ofstream(dir / "boot.vindra") << "waitscene Home 10\n";
  }
  void TearDown() override { fs::remove_all(dir); }

  // The record on disk, checked whole; empty when no save has happened yet.
  std::optional<nlohmann::json> StoredRecord() {
    const fs::path file = dir / "data" / "prefs.json";
    EXPECT_FALSE(fs::exists(dir / "data" / "prefs.json.bad")) << "a broken preference file was set aside";
    if (!fs::exists(file)) return std::nullopt;
    nlohmann::json prefs = nlohmann::json::parse(ReadFile(file), nullptr, false);
    EXPECT_TRUE(prefs.is_object()) << ReadFile(file);
    if (!prefs.is_object() || !prefs.contains("DataPlayer")) return std::nullopt;
    nlohmann::json record = nlohmann::json::parse(prefs["DataPlayer"].get<std::string>(), nullptr, false);
    EXPECT_TRUE(record.is_object() && record.contains("info")) << prefs["DataPlayer"];
    return record.is_object() && record.contains("info") ? std::optional(record) : std::nullopt;
  }

  // The record the next start loaded, from its dump.
  std::optional<nlohmann::json> LoadedRecord() {
    const std::string dump = (dir / "boot.json").string();
    int status = Wait(Start({"--headless", "--data-dir", (dir / "data").string(), "--script",
                             (dir / "boot.vindra").string(), "--dump", dump}));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the next start failed: " << status;
    nlohmann::json d = nlohmann::json::parse(ReadFile(dump), nullptr, false);
    EXPECT_EQ(d["scene"]["name"], "Home");
    for (const nlohmann::json& object : d["objects"])
      if (object["fields"].contains("DataBaseModel"))
        return nlohmann::json::parse(object["fields"]["DataBaseModel"]["playerData"].get<std::string>(), nullptr, false);
    return std::nullopt;
  }

  fs::path dir;
};

TEST_F(KillDuringSavesTest, EveryKillLeavesWholeStoresAndTheNextStartTakesTheLastSavedSettings) {
  const char* asked = std::getenv("VINDRA_KILLS");
  const int kills = asked ? std::atoi(asked) : 100;
  std::mt19937 random(20240501);
  // From before the boot's first save to well into the toggling.
  std::uniform_int_distribution<int> moment(0, 400);
  size_t events = 0;
  int saved = 0;
  for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    pid_t app = Start({"--headless", "--data-dir", (dir / "data").string(), "--scene", "Game_63", "--script",
                       (dir / "toggles.vindra").string()});
    ASSERT_GT(app, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(moment(random)));
    ::kill(app, SIGKILL);
    Wait(app);

    std::optional<nlohmann::json> stored = StoredRecord();
    EventDatabase database(dir / "data" / "analytics.sqlite");
    EXPECT_TRUE(database.Available()) << database.Problem();
    EventLinesFile::Contents lines = EventLinesFile(dir / "data" / "analytics-custom.jsonl").Read();
    EXPECT_GE(lines.events.size(), events) << "whole events were lost";
    EXPECT_LE(lines.skippedLines, kill + 1) << "more torn lines than kills";
    events = lines.events.size();

    std::optional<nlohmann::json> loaded = LoadedRecord();
    ASSERT_TRUE(loaded);
    if (stored) {
      ++saved;
      EXPECT_EQ(Settings(*loaded), Settings(*stored)) << "the next start did not take the saved settings";
    }
  }
  EXPECT_GT(saved, kills / 2) << "too few kills came after a save to show anything";
  std::printf("%d kills, %d after a save, %zu whole custom events\n", kills, saved, events);
}

}  // namespace
}  // namespace vindra
