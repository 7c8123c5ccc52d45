// SQLite behind the predefined-event store.
#include "platform/EventDatabase.h"

#include <sqlite3.h>

#include <utility>

#include "engine/core/Log.h"

namespace vindra {

// Named rather than anonymous: EventDatabase::Statements holds these.
namespace event_sql {

// A prepared statement, reset after every use.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &_stmt, nullptr); }
  ~Statement() { sqlite3_finalize(_stmt); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool Prepared() const { return _stmt != nullptr; }
  Statement& Bind(int index, const AnalyticsValue& value) {
    std::visit([&](const auto& v) { Bind(index, v); }, value);
    return *this;
  }
  Statement& Bind(int index, const std::string& text) {
    // Static: every bound text outlives the Run that uses it.
    sqlite3_bind_text(_stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    return *this;
  }
  Statement& Bind(int index, int64_t number) {
    sqlite3_bind_int64(_stmt, index, number);
    return *this;
  }
  Statement& Bind(int index, double number) {
    sqlite3_bind_double(_stmt, index, number);
    return *this;
  }
  // Runs to completion; the first column of the last row is kept for Column().
  bool Run() {
    int rc;
    while ((rc = sqlite3_step(_stmt)) == SQLITE_ROW) _firstColumn = sqlite3_column_int64(_stmt, 0);
    sqlite3_reset(_stmt);
    return rc == SQLITE_DONE;
  }
  int64_t Column() const { return _firstColumn; }

 private:
  sqlite3_stmt* _stmt = nullptr;
  int64_t _firstColumn = 0;
};

}  // namespace event_sql

using event_sql::Statement;

namespace {

// Runs one statement to completion and finalises it before returning, so that a failure path
// may close the connection: a statement still open makes the close fail and leak it.
bool Exec(sqlite3* db, const char* sql) {
  Statement s(db, sql);
  return s.Prepared() && s.Run();
}

constexpr const char* kSchema[] = {
    "CREATE TABLE events (id INTEGER PRIMARY KEY, name TEXT NOT NULL, time REAL NOT NULL)",
    ("CREATE TABLE event_parameters (event_id INTEGER NOT NULL REFERENCES events(id), position INTEGER NOT NULL, "
     "name TEXT NOT NULL, value, PRIMARY KEY (event_id, position)) WITHOUT ROWID"),
    "PRAGMA user_version = 1",
};

}  // namespace

struct EventDatabase::Statements {
  explicit Statements(sqlite3* db)
      : begin(db, "BEGIN IMMEDIATE"),
        commit(db, "COMMIT"),
        rollback(db, "ROLLBACK"),
        insertEvent(db, "INSERT INTO events (name, time) VALUES (?1, ?2)"),
        insertParameter(db, "INSERT INTO event_parameters (event_id, position, name, value) VALUES (?1, ?2, ?3, ?4)"),
        countEvents(db, "SELECT count(*) FROM events") {}
  bool Prepared() const {
    return begin.Prepared() && commit.Prepared() && rollback.Prepared() && insertEvent.Prepared() &&
           insertParameter.Prepared() && countEvents.Prepared();
  }
  Statement begin, commit, rollback, insertEvent, insertParameter, countEvents;
};

EventDatabase::EventDatabase(const std::filesystem::path& file) {
  if (Open(file) && Migrate()) {
    _statements = std::make_unique<Statements>(_db);
    if (!_statements->Prepared()) Fail("preparing statements");
  }
}

EventDatabase::~EventDatabase() {
  _statements.reset();
  sqlite3_close(_db);
}

bool EventDatabase::Fail(const std::string& what) {
  _problem = what + ": " + (_db ? sqlite3_errmsg(_db) : "out of memory");
  Debug::LogError("Analytics database unavailable (" + _problem + ")");
  _statements.reset();
  sqlite3_close(_db);
  _db = nullptr;
  return false;
}

bool EventDatabase::Open(const std::filesystem::path& file) {
  // One thread uses the connection: no locking inside SQLite.
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(file.c_str(), &_db, flags, nullptr) != SQLITE_OK)
    return Fail("opening " + file.filename().string());
  sqlite3_commit_hook(
      _db,
      [](void* commits) {
        ++*static_cast<int64_t*>(commits);
        return 0;
      },
      &_commits);
  // A write-ahead log without a sync per commit: analytics may lose the last batch on a power
  // cut, never the database.
  for (const char* pragma : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL", "PRAGMA foreign_keys = ON"})
    if (!Exec(_db, pragma)) return Fail("opening " + file.filename().string());
  return true;
}

bool EventDatabase::Migrate() {
  int version = SchemaVersion();
  if (version == kSchemaVersion) return true;
  if (version != 0) {
    _problem = "schema version " + std::to_string(version) + " is newer than " + std::to_string(kSchemaVersion);
    Debug::LogError("Analytics database unavailable (" + _problem + ")");
    sqlite3_close(_db);
    _db = nullptr;
    return false;
  }
  if (!Exec(_db, "BEGIN IMMEDIATE")) return Fail("creating the schema");
  for (const char* sql : kSchema)
    if (!Exec(_db, sql)) return Fail("creating the schema");
  return Exec(_db, "COMMIT") || Fail("creating the schema");
}

int EventDatabase::SchemaVersion() {
  if (!_db) return 0;
  Statement s(_db, "PRAGMA user_version");
  return s.Prepared() && s.Run() ? static_cast<int>(s.Column()) : 0;
}

bool EventDatabase::Store(const std::vector<AnalyticsEvent>& batch) {
  if (!Available()) return false;
  Statements& st = *_statements;
  bool ok = st.begin.Run();
  for (size_t e = 0; ok && e < batch.size(); ++e) {
    const AnalyticsEvent& event = batch[e];
    ok = st.insertEvent.Bind(1, event.name).Bind(2, event.time).Run();
    int64_t id = sqlite3_last_insert_rowid(_db);
    for (size_t i = 0; ok && i < event.parameters.size(); ++i) {
      const AnalyticsParameter& p = event.parameters[i];
      ok = st.insertParameter.Bind(1, id).Bind(2, static_cast<int64_t>(i)).Bind(3, p.name).Bind(4, p.value).Run();
    }
  }
  ok = ok && st.commit.Run();
  if (!ok) {
    // A full disk fails every batch until space is freed: one line for the run of failures, and
    // the connection stays open for the next batch to try again.
    if (!_failing) Debug::LogError(std::string("Analytics batch not stored: ") + sqlite3_errmsg(_db));
    st.rollback.Run();
  }
  _failing = !ok;
  return ok;
}

int64_t EventDatabase::CountEvents() {
  if (!Available() || !_statements->countEvents.Run()) return 0;
  return _statements->countEvents.Column();
}

}  // namespace vindra
