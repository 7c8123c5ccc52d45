// The process-wide debug log.
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace vindra {

// Keeps recent log lines in memory for searching and echoes them to stderr. Write stamps each line
// from the clock pointers, appends it under the mutex and raises a running total. The other public
// readers take the same mutex. A caller keeps the value of Written as a mark; FreshLines later
// turns that mark into a number of lines at the tail.
const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

void LogBuffer::Write(LogLevel level, std::string text) {
  std::lock_guard lock(_mutex);
  if (_echo) {
    const char* prefix = level == LogLevel::Error ? "[error] " : level == LogLevel::Warning ? "[warning] " : "";
    std::fprintf(stderr, "%s%s\n", prefix, text.c_str());
  }
  // Until SetClock is called both pointers are null and lines carry frame 0 and time 0. The text
  // is moved only here, after the echo has read it.
  LogLine line{level, std::move(text), _frame ? *_frame : 0, _time ? *_time : 0.0};
  _lines.push_back(std::move(line));
  ++_written;
  if (_lines.size() > kCapacity) _lines.pop_front();
}

std::vector<LogLine> LogBuffer::Lines() const {
  std::lock_guard lock(_mutex);
  return {_lines.begin(), _lines.end()};
}

bool LogBuffer::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

size_t LogBuffer::Count(std::string_view fragment) const {
  std::lock_guard lock(_mutex);
  size_t n = 0;
  for (const LogLine& line : _lines)
    if (line.text.find(fragment) != std::string::npos) ++n;
  return n;
}

size_t LogBuffer::Written() const {
  std::lock_guard lock(_mutex);
  return _written;
}

size_t LogBuffer::FreshLines(size_t written) const {
  // Clear restarts the total, so an older mark can exceed it; unsigned subtraction would then
  // wrap. With 200005 written and mark 0, 205 thousand-odd is never returned: the 200005 fresh
  // lines are capped at the 200000 held.
  size_t fresh = _written > written ? _written - written : 0;
  return std::min(fresh, _lines.size());
}

bool LogBuffer::ContainsSince(size_t written, std::string_view fragment) const {
  std::lock_guard lock(_mutex);
  for (size_t i = _lines.size() - FreshLines(written); i < _lines.size(); ++i)
    if (_lines[i].text.find(fragment) != std::string::npos) return true;
  return false;
}

std::vector<LogLine> LogBuffer::LinesSince(size_t written) const {
  std::lock_guard lock(_mutex);
  return {_lines.end() - static_cast<std::ptrdiff_t>(FreshLines(written)), _lines.end()};
}

size_t LogBuffer::Size() const {
  std::lock_guard lock(_mutex);
  return _lines.size();
}

void LogBuffer::Clear() {
  std::lock_guard lock(_mutex);
  _lines.clear();
  _written = 0;
}

LogBuffer& GlobalLog() {
  static LogBuffer log;
  return log;
}

}  // namespace vindra
