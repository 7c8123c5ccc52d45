// The debug log: every line is kept (tests and the dump read it) and echoed to stderr.
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace vindra {

enum class LogLevel { Info, Warning, Error };

// "info", "warning" or "error", as the dump writes the level.
const char* LogLevelName(LogLevel level);

struct LogLine {
  LogLevel level = LogLevel::Info;
  std::string text;
  int64_t frame = 0;  // frame count when it was written
  double time = 0;    // unscaled seconds since start
};

class LogBuffer {
 public:
  // The buffer keeps at most this many lines, dropping the oldest.
  static constexpr size_t kCapacity = 200000;

  void Write(LogLevel level, std::string text);
  std::vector<LogLine> Lines() const;
  bool Contains(std::string_view fragment) const;
  size_t Count(std::string_view fragment) const;
  size_t Size() const;
  // Lines written since start, including any the buffer has dropped; a mark for ContainsSince.
  size_t Written() const;
  bool ContainsSince(size_t written, std::string_view fragment) const;
  // The lines written after the mark that the buffer still holds.
  std::vector<LogLine> LinesSince(size_t written) const;
  void Clear();
  // Lines go to stderr as well unless echo is off (tests turn it off to keep output short).
  void SetEcho(bool echo) { _echo = echo; }
  // Where frame numbers and times come from; set by the running engine.
  void SetClock(const int64_t* frame, const double* time) {
    _frame = frame;
    _time = time;
  }

 private:
  // How many of the held lines came after the mark; the caller holds the lock.
  size_t FreshLines(size_t written) const;

  mutable std::mutex _mutex;  // worker threads may log too
  std::deque<LogLine> _lines;
  size_t _written = 0;
  bool _echo = true;
  const int64_t* _frame = nullptr;
  const double* _time = nullptr;
};

LogBuffer& GlobalLog();

namespace Debug {
inline void Log(std::string text) { GlobalLog().Write(LogLevel::Info, std::move(text)); }
inline void LogWarning(std::string text) { GlobalLog().Write(LogLevel::Warning, std::move(text)); }
inline void LogError(std::string text) { GlobalLog().Write(LogLevel::Error, std::move(text)); }
}  // namespace Debug

}  // namespace vindra
