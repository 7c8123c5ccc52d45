// Batching and the two services' event intake.
#include "platform/AnalyticsServices.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace vindra {

// Gathers events and hands them to storage in batches. Both services feed Accept, which stamps the
// event, reports it to the accepted hook and flushes once the batch is full; Flush calls the
// derived Store and reports to the stored hook only on success. Store is virtual, so the final
// flush belongs in the derived destructors, while their stores still exist.
AnalyticsService::AnalyticsService(std::string name, size_t batchSize, Hooks hooks)
    : _name(std::move(name)), _batchSize(batchSize), _hooks(std::move(hooks)) {
  _pending.reserve(_batchSize);
}

void AnalyticsService::Accept(std::string event, std::vector<AnalyticsParameter> parameters) {
  _pending.push_back({_name, std::move(event), std::move(parameters), Time::NowPrecise()});
  if (_hooks.accepted) _hooks.accepted(_pending.back());
  // With a batch size of 0 or 1, each event is stored as soon as it is accepted.
  if (_pending.size() >= _batchSize) Flush();
}

void AnalyticsService::Flush() {
  if (_pending.empty()) return;
  std::vector<AnalyticsEvent> batch;
  // Empties the waiting list before Store and the hook run, so an event accepted from inside the
  // hook starts the next batch instead of changing this one.
  batch.swap(_pending);
  _pending.reserve(_batchSize);
  if (Store(batch) && _hooks.stored) _hooks.stored(batch);
}

StandardEventService::StandardEventService(const std::filesystem::path& databaseFile, size_t batchSize, Hooks hooks)
    : AnalyticsService("standard", batchSize, std::move(hooks)), _database(databaseFile) {}

void StandardEventService::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
  // The store is asked here, on the calling thread; the job only carries the answer to `done`.
  DependencyStatus status = _database.Available() ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
  Engine::Get().jobs.Run<DependencyStatus>([status] { return status; }, std::move(done));
}

std::optional<std::string> StandardEventService::LogEvent(PredefinedEvent event, std::vector<AnalyticsValue> values) {
  const PredefinedEventNames& names = NamesOf(event);
  if (!_database.Available()) return "analytics store unavailable (" + _database.Problem() + ")";
  // Must come before the loop, which indexes the parameter names by value position. Three values
  // for an event with two parameters return "... takes 2 values, not 3".
  if (values.size() != names.parameterCount)
    return std::string(names.id) + " takes " + std::to_string(names.parameterCount) + " values, not " +
           std::to_string(values.size());
  std::vector<AnalyticsParameter> parameters;
  for (size_t i = 0; i < values.size(); ++i) parameters.push_back({std::string(names.parameters[i]), std::move(values[i])});
  Accept(std::string(names.id), std::move(parameters));
  return std::nullopt;
}

const char* DependencyStatusName(StandardEventService::DependencyStatus status) {
  return status == StandardEventService::DependencyStatus::Available ? "Available" : "UnavailableOther";
}

CustomEventService::CustomEventService(std::filesystem::path linesFile, size_t batchSize, Hooks hooks)
    : AnalyticsService("custom", batchSize, std::move(hooks)), _lines(std::move(linesFile)) {}

void CustomEventService::CustomEvent(std::string name, std::vector<AnalyticsParameter> parameters) {
  Accept(std::move(name), std::move(parameters));
}

}  // namespace vindra
