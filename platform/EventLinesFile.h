// The custom-event service's store: one JSON object a line, appended one write per batch.
#pragma once

#include <filesystem>
#include <vector>

#include "platform/AnalyticsEvent.h"

namespace vindra {

class EventLinesFile {
 public:
  explicit EventLinesFile(std::filesystem::path file) : _file(std::move(file)) {}
  // False (logged) when the batch could not be appended.
  bool Append(const std::vector<AnalyticsEvent>& batch);
  const std::filesystem::path& File() const { return _file; }

 private:
  std::filesystem::path _file;
};

}  // namespace vindra
