// The custom-event service's store: one JSON object a line, appended one write per batch.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/AnalyticsEvent.h"

namespace vindra {

class EventLinesFile {
 public:
  explicit EventLinesFile(std::filesystem::path file) : _file(std::move(file)) {}
  // False when the batch could not be appended, logged once for a run of failures (a full disk).
  // A line left torn by a crash is ended first, so that the batch's first event is not glued onto it.
  bool Append(const std::vector<AnalyticsEvent>& batch);

  struct Contents {
    std::vector<AnalyticsEvent> events;
    int skippedLines = 0;  // lines that hold no whole event, such as one torn by a crash
  };
  // Every whole event in the file; a missing file holds none.
  Contents Read() const;
  static Contents Parse(std::string_view text);
  const std::filesystem::path& File() const { return _file; }

 private:
  std::filesystem::path _file;
  bool _failing = false;
};

}  // namespace vindra
