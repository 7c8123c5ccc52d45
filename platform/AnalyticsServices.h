// The two analytics services on this device: the standard-event service, whose events are the
// predefined ones of its table and go to an SQLite database, and the custom-event service, whose
// events are named freely and go to a JSON-lines file. Both keep events in batches.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/AnalyticsEvent.h"
#include "platform/EventDatabase.h"
#include "platform/EventLinesFile.h"
#include "platform/PredefinedEvents.h"

namespace vindra {

class AnalyticsService {
 public:
  struct Hooks {
    std::function<void(const AnalyticsEvent&)> accepted;            // every event taken
    std::function<void(const std::vector<AnalyticsEvent>&)> stored;  // every batch stored
  };
  virtual ~AnalyticsService() = default;

  const std::string& Name() const { return _name; }
  // Stores what is waiting, as one batch.
  void Flush();
  size_t Pending() const { return _pending.size(); }

 protected:
  AnalyticsService(std::string name, size_t batchSize, Hooks hooks);
  // Stamps the event with the app time; a full batch is stored at once.
  void Accept(std::string event, std::vector<AnalyticsParameter> parameters);
  virtual bool Store(const std::vector<AnalyticsEvent>& batch) = 0;

 private:
  std::string _name;
  size_t _batchSize;
  Hooks _hooks;
  std::vector<AnalyticsEvent> _pending;
};

class StandardEventService : public AnalyticsService {
 public:
  enum class DependencyStatus { Available, UnavailableOther };

  StandardEventService(const std::filesystem::path& databaseFile, size_t batchSize, Hooks hooks);
  ~StandardEventService() override { Flush(); }

  // Checks on a worker that the store can be used; `done` runs on the main thread.
  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
  // `values` in the order of the event's parameters in kPredefinedEvents. The reason, when the
  // event is refused (store unavailable, wrong number of values).
  std::optional<std::string> LogEvent(PredefinedEvent event, std::vector<AnalyticsValue> values);
  EventDatabase& Database() { return _database; }

 private:
  bool Store(const std::vector<AnalyticsEvent>& batch) override { return _database.Store(batch); }
  EventDatabase _database;
};

const char* DependencyStatusName(StandardEventService::DependencyStatus status);

class CustomEventService : public AnalyticsService {
 public:
  CustomEventService(std::filesystem::path linesFile, size_t batchSize, Hooks hooks);
  ~CustomEventService() override { Flush(); }

  void CustomEvent(std::string name, std::vector<AnalyticsParameter> parameters);
  const EventLinesFile& Lines() const { return _lines; }

 private:
  bool Store(const std::vector<AnalyticsEvent>& batch) override { return _lines.Append(batch); }
  EventLinesFile _lines;
};

}  // namespace vindra
