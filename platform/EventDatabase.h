// The predefined-event service's store: an SQLite database with a versioned schema, written one
// transaction per batch through prepared statements.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/AnalyticsEvent.h"

struct sqlite3;

namespace vindra {

class EventDatabase {
 public:
  static constexpr int kSchemaVersion = 1;

  // Opens or creates the database; a file that cannot be opened, or one with a newer schema,
  // leaves the store unavailable with the reason logged and kept in Problem().
  explicit EventDatabase(const std::filesystem::path& file);
  ~EventDatabase();
  EventDatabase(const EventDatabase&) = delete;
  EventDatabase& operator=(const EventDatabase&) = delete;

  bool Available() const { return _db != nullptr; }
  const std::string& Problem() const { return _problem; }
  // All of the batch or nothing; false when it could not be stored (a full disk), logged once for
  // a run of failures. The next batch tries again.
  bool Store(const std::vector<AnalyticsEvent>& batch);
  int64_t CountEvents();
  int SchemaVersion();
  // Transactions committed on this connection since it opened.
  int64_t Commits() const { return _commits; }

 private:
  struct Statements;
  bool Open(const std::filesystem::path& file);
  bool Migrate();
  bool Fail(const std::string& what);

  sqlite3* _db = nullptr;
  std::unique_ptr<Statements> _statements;
  std::string _problem;
  int64_t _commits = 0;
  bool _failing = false;  // the last batch failed and was logged
};

}  // namespace vindra
