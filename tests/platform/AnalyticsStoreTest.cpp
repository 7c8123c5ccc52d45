// The analytics services' stores and batching: the SQLite schema and its version, one transaction
// per batch, typed parameter values, JSON lines, the dump and the optional collector.
#include <gtest/gtest.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/headless/DumpWriter.h"
#include "platform/AnalyticsSystem.h"
#include "platform/LocalHttpServer.h"
#include "support/EngineFixture.h"

namespace vindra {
namespace {

namespace fs = std::filesystem;

// Checks analytics storage from the bottom up: the SQLite database and the JSON lines file alone,
// then the services that batch events into them, then the system that flushes the services each
// frame and feeds the dump and the collector. Each test has its own directory, which DataDir()
// also hands to the engine, so the tests can open the files the engine writes. Several tests break
// a store on purpose, with a newer schema, a damaged file or a full disk, and expect refused
// events and, where the disk is full, a single log line and a recovery once there is room.
class AnalyticsStoreTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    // The process id and the test name keep test processes running side by side out of each
    // other's files.
    dir = fs::temp_directory_path() / ("vindra-analytics-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Leftovers under the same name would be counted as stored events, so they go before the
    // engine starts.
    fs::remove_all(dir);
    EngineFixture::SetUp();
  }
  void TearDown() override {
    // The engine shuts down before the directory it writes to is deleted.
    EngineFixture::TearDown();
    fs::remove_all(dir);
  }
  std::string DataDir() const override { return dir.string(); }
  // The time is fixed at 1.5, so two events built from the same arguments give the same JSON.
  static AnalyticsEvent Event(std::string name, std::vector<AnalyticsParameter> parameters = {}) {
    return {"standard", std::move(name), std::move(parameters), 1.5};
  }
  // Rows of the parameter table as "name=value:type".
  std::vector<std::string> StoredParameters() const {
    // Reads through a connection of its own, so the result is what reached the file and not what
    // EventDatabase reports about itself.
    sqlite3* db = nullptr;
    sqlite3_open((dir / "analytics.sqlite").c_str(), &db);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT name, value, typeof(value) FROM event_parameters ORDER BY event_id, position", -1,
                       &stmt, nullptr);
    std::vector<std::string> rows;
    // SQLite's text pointers last only until the next step, so each row is joined into a string at
    // once. Reading a number as text turns 12 into "12"; typeof(value), worked out in the query,
    // still tells its stored type.
    while (sqlite3_step(stmt) == SQLITE_ROW)
      rows.push_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) + "=" +
                     reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)) + ":" +
                     reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2)));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
  }
  fs::path dir;
};

TEST_F(AnalyticsStoreTest, ANewDatabaseHasTheCurrentSchemaAndStoresEachBatchInOneTransaction) {
  EventDatabase db(dir / "analytics.sqlite");
  ASSERT_TRUE(db.Available());
  EXPECT_EQ(db.SchemaVersion(), EventDatabase::kSchemaVersion);
  // Taken after opening, so that commits made while setting up the schema do not count.
  int64_t commits = db.Commits();
  std::vector<AnalyticsEvent> batch;
  for (int i = 0; i < 5; ++i)
    batch.push_back(Event("level_started", {{"level_title", std::string("Game_") + std::to_string(i)}}));
  EXPECT_TRUE(db.Store(batch));
  EXPECT_TRUE(db.Store({Event("tutorial_started")}));
  // Five events in one call and one in another make two commits, not six.
  EXPECT_EQ(db.Commits() - commits, 2);
  EXPECT_EQ(db.CountEvents(), 6);
}

TEST_F(AnalyticsStoreTest, ParameterValuesKeepTheirTypes) {
  EventDatabase db(dir / "analytics.sqlite");
  // The hero value holds a quote and an SQL statement. Reading it back whole, with the event still
  // counted, shows that it was stored as data and not run.
  db.Store({Event("score_posted", {{"points", int64_t{12}}, {"hero", std::string("cat'); DROP TABLE events;--")},
                                   {"time", 1.5}})});
  EXPECT_EQ(StoredParameters(), (std::vector<std::string>{"points=12:integer", "hero=cat'); DROP TABLE events;--:text",
                                                          "time=1.5:real"}));
  EXPECT_EQ(db.CountEvents(), 1);
}

TEST_F(AnalyticsStoreTest, ADatabaseFromANewerVersionIsLeftAlone) {
  {
    sqlite3* db = nullptr;
    fs::create_directories(dir);
    sqlite3_open((dir / "analytics.sqlite").c_str(), &db);
    // Any number above kSchemaVersion would do; the message below names both versions.
    sqlite3_exec(db, "PRAGMA user_version = 7", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  EventDatabase db(dir / "analytics.sqlite");
  EXPECT_FALSE(db.Available());
  EXPECT_EQ(db.Problem(), "schema version 7 is newer than 1");
  EXPECT_TRUE(Logged("Analytics database unavailable (schema version 7 is newer than 1)"));
  EXPECT_FALSE(db.Store({Event("x")}));
}

TEST_F(AnalyticsStoreTest, AStoreThatFailsWhileOpeningOrMigratingClosesItsConnection) {
  fs::create_directories(dir);
  const fs::path file = dir / "analytics.sqlite";
  struct Case {
    const char* what;
    std::function<void()> make;
  };
  const Case cases[] = {
      {"not a database: the opening pragmas fail", [&] { std::ofstream(file) << std::string(4096, 'x'); }},
      {"an events table of no version: the schema fails",
       [&] {
         sqlite3* db = nullptr;
         sqlite3_open(file.c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE events (x)", nullptr, nullptr, nullptr);
         sqlite3_close(db);
       }},
  };
  for (const Case& c : cases) {
    // Without this the second case would open the first case's bytes instead of making its own
    // table.
    fs::remove(file);
    c.make();
    // Measured after make() has closed its own connection, and again once db has been destroyed,
    // so a difference can only be memory the failed store still holds.
    const sqlite3_int64 before = sqlite3_memory_used();
    {
      EventDatabase db(file);
      EXPECT_FALSE(db.Available()) << c.what;
      EXPECT_NE(db.Problem(), "") << c.what;
    }
    EXPECT_EQ(sqlite3_memory_used(), before) << c.what << ": the connection leaked";
  }
}

TEST_F(AnalyticsStoreTest, ATornLastLineIsSkippedOnReadingAndEndedBeforeTheNextBatch) {
  fs::create_directories(dir);
  EventLinesFile lines(dir / "custom.jsonl");
  ASSERT_TRUE(lines.Append({Event("first")}));
  std::ofstream(lines.File(), std::ios::app) << R"({"service":"standard","event":"to)";  // killed mid-write
  EXPECT_EQ(lines.Read().events.size(), 1u);
  EXPECT_EQ(lines.Read().skippedLines, 1);
  // The torn piece has no newline, so Append must end that line first; otherwise "second" would be
  // glued to it and lost with it.
  ASSERT_TRUE(lines.Append({Event("second"), Event("third")}));
  EventLinesFile::Contents read = lines.Read();
  ASSERT_EQ(read.events.size(), 3u);
  EXPECT_EQ(read.events[1].name, "second");
  // The torn line stays in the file and is still counted as skipped, while the three whole events
  // around it are read.
  EXPECT_EQ(read.skippedLines, 1);
  EXPECT_EQ(ToJson(read.events[2]), ToJson(Event("third")));
}

TEST_F(AnalyticsStoreTest, AFullDiskLosesTheBatchLogsOnceAndTheNextBatchTriesAgain) {
  fs::create_directories(dir);
  // Linux lets /dev/full be opened but fails writes to it for lack of space, so the link acts as a
  // full disk.
  fs::create_symlink("/dev/full", dir / "custom.jsonl");
  EventLinesFile lines(dir / "custom.jsonl");
  EXPECT_FALSE(lines.Append({Event("lost")}));
  EXPECT_FALSE(lines.Append({Event("lost too")}));
  EXPECT_EQ(GlobalLog().Count("Analytics events not stored"), 1u);
  // Removes the link, not the device. The same EventLinesFile object must then write to an
  // ordinary file, without being built anew.
  fs::remove(dir / "custom.jsonl");
  EXPECT_TRUE(lines.Append({Event("kept")}));
  EXPECT_EQ(lines.Read().events.size(), 1u);
}

// A tmpfs of a few pages at `at`, in a mount namespace of this test's thread alone.
class SmallDisk {
 public:
  SmallDisk(const fs::path& at, const std::string& size) : _at(at) {
    fs::create_directories(at);
    // The order matters: first leave the shared mount namespace, then make the mounts private so
    // that the tmpfs does not spread back to the system, then mount it. The chain stops at the
    // first failure, as happens without root, and _mounted stays false.
    _mounted = ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               ::mount("tmpfs", at.c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0;
  }
  ~SmallDisk() {
    // MNT_DETACH takes the mount out of the tree at once, even if a file on it is still open.
    if (_mounted) ::umount2(_at.c_str(), MNT_DETACH);
  }
  bool Mounted() const { return _mounted; }

 private:
  fs::path _at;
  bool _mounted = false;
};

TEST_F(AnalyticsStoreTest, OnAFullDiskBatchesFailWithOneLogLineAndAreStoredAgainOnceThereIsRoom) {
  // Declared before db, so it is destroyed after it: the database closes its file before the disk
  // is unmounted.
  SmallDisk disk(dir, "512k");
  if (!disk.Mounted()) GTEST_SKIP() << "mounting a small tmpfs needs root";
  EventDatabase db(dir / "analytics.sqlite");
  ASSERT_TRUE(db.Available()) << db.Problem();
  ASSERT_TRUE(db.Store({Event("before")}));
  {
    std::ofstream filler(dir / "filler", std::ios::binary);
    const std::string block(4096, '\0');
    // Flushing each block makes a full disk show up at once; the loop ends at the first write or
    // flush that fails.
    while (filler.write(block.data(), block.size()) && filler.flush()) {
    }
  }
  // Twenty titles of 300 characters make 6000 bytes of text alone, more than one of the filler's
  // 4096-byte blocks.
  const std::vector<AnalyticsEvent> batch(20, Event("level_started", {{"level_title", std::string(300, 'x')}}));
  int failed = 0;
  for (int i = 0; i < 10; ++i) failed += db.Store(batch) ? 0 : 1;
  // Two of the ten may succeed, since a little room can remain when the filler stops.
  EXPECT_GE(failed, 8);
  EXPECT_EQ(GlobalLog().Count("Analytics batch not stored"), 1u);
  fs::remove(dir / "filler");
  EXPECT_TRUE(db.Store(batch));
  EXPECT_TRUE(db.Available());
  EXPECT_EQ(db.CountEvents() % 20, 1);  // "before" and whole batches only
}

TEST_F(AnalyticsStoreTest, AnUnopenableStoreRefusesEventsWithTheReason) {
  fs::create_directories(dir / "analytics.sqlite");  // a directory where the file should be
  StandardEventService service(dir / "analytics.sqlite", 100, {});
  // LogEvent returns nothing when it accepts an event and the reason when it refuses one. A
  // refused event is not queued, so Pending() stays at 0.
  std::optional<std::string> refused = service.LogEvent(PredefinedEvent::JoinGroup, {std::string("g")});
  ASSERT_TRUE(refused);
  EXPECT_NE(refused->find("analytics store unavailable"), std::string::npos);
  EXPECT_EQ(service.Pending(), 0u);
}

TEST_F(AnalyticsStoreTest, PredefinedEventsTakeTheirTableIdentifiersAndCount) {
  StandardEventService service(dir / "analytics.sqlite", 100, {});
  // The number of values is checked against the event's table before anything is queued, so this
  // call leaves no row behind.
  EXPECT_EQ(service.LogEvent(PredefinedEvent::LevelStart, {std::string("a"), std::string("b")}),
            "level_started takes 1 values, not 2");
  EXPECT_FALSE(service.LogEvent(PredefinedEvent::PostScore, {int64_t{3}, std::string("fox"), int64_t{2}}));
  service.Flush();
  // The caller gave only values; the names points, hero and level_number come from the event's
  // table, in the same order.
  EXPECT_EQ(StoredParameters(), (std::vector<std::string>{"points=3:integer", "hero=fox:text", "level_number=2:integer"}));
}

TEST_F(AnalyticsStoreTest, FullBatchesAreStoredAtOnceAndTheRestOnFlush) {
  std::vector<size_t> batches;
  CustomEventService service(dir / "custom.jsonl", 3,
                             {nullptr, [&](const std::vector<AnalyticsEvent>& b) { batches.push_back(b.size()); }});
  fs::create_directories(dir);
  for (int i = 0; i < 7; ++i) service.CustomEvent("LevelStart", {{"LevelName", std::string("G") + std::to_string(i)}});
  // With a batch size of 3, the third and sixth events each trigger a store, and the seventh waits
  // for Flush().
  EXPECT_EQ(batches, (std::vector<size_t>{3, 3}));
  service.Flush();
  EXPECT_EQ(batches, (std::vector<size_t>{3, 3, 1}));
  std::ifstream lines(dir / "custom.jsonl");
  std::string line;
  int count = 0;
  while (std::getline(lines, line)) {
    nlohmann::json event = nlohmann::json::parse(line);
    EXPECT_EQ(event["event"], "LevelStart");
    // The running count checks order as well as content: the first line must hold G0, the last G6.
    EXPECT_EQ(event["parameters"]["LevelName"], std::string("G").append(std::to_string(count++)));
  }
  EXPECT_EQ(count, 7);
}

TEST_F(AnalyticsStoreTest, TheSystemFlushesEachFrameAndListsEveryEventInTheDump) {
  AnalyticsSystem& analytics = AnalyticsSystem::Get();
  // Thirty frames bring app time to 0.5, the time expected in the dump.
  Frames(30);
  analytics.Custom().CustomEvent("Level_End", {{"Level_Name", std::string("Game_63")}, {"TimePlay", 1.5}});
  analytics.Standard().LogEvent(PredefinedEvent::TutorialBegin, {});
  // Logging only queues the event; the next frame's flush empties the queue into the database.
  EXPECT_EQ(analytics.Standard().Pending(), 1u);
  Frames(1);
  EXPECT_EQ(analytics.Standard().Pending(), 0u);
  EXPECT_EQ(analytics.Standard().Database().CountEvents(), 1);

  auto dump = BuildDump(*engine);
  ASSERT_EQ(dump["analytics"].size(), 2u);
  EXPECT_NEAR(dump["analytics"][0]["time"].get<double>(), 0.5, 1e-6);
  // The time is compared with a tolerance above, then removed so that the rest can be compared as
  // exact text, key order included.
  dump["analytics"][0].erase("time");
  EXPECT_EQ(dump["analytics"][0].dump(),
            R"({"service":"custom","event":"Level_End","parameters":{"Level_Name":"Game_63","TimePlay":1.5}})");
  EXPECT_EQ(dump["analytics"][1]["service"], "standard");
  EXPECT_EQ(dump["analytics"][1]["event"], "tutorial_started");
}

TEST_F(AnalyticsStoreTest, WithACollectorEachStoredBatchIsPosted) {
  test::LocalHttpServer collector(nlohmann::json::object());
  AppSettings settings;
  settings.analytics.collectorUrl = collector.Url("/collect");
  // Installed before this test first asks for the analytics system, so the collector's address is
  // in place when the event is logged.
  AppSettings::Install(*engine, settings);
  AnalyticsSystem::Get().Custom().CustomEvent("TutorialBegin", {});
  Frames(2);  // stored at the end of the first frame, the upload awaited there too
  std::ifstream posts(collector.PostsFile());
  std::string line;
  ASSERT_TRUE(std::getline(posts, line));
  nlohmann::json batch = nlohmann::json::parse(line);
  // The collector writes one line for each post, holding the batch as a JSON array, here with a
  // single event.
  ASSERT_EQ(batch.size(), 1u);
  EXPECT_EQ(batch[0]["event"], "TutorialBegin");
}

}  // namespace
}  // namespace vindra
