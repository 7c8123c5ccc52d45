// The preference store: string keys to string values, kept as one JSON object in prefs.json in
// the data directory. Every change is written through at once, atomically (temp file, fsync,
// rename, fsync of the directory: AtomicFile.h), so a crash or a failed write leaves the previous
// file whole.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/AtomicFile.h"

namespace vindra {

class PrefsStore {
 public:
  using WriteStats = AtomicWriteStats;

  // Reads prefs.json from `directory` (created when missing). A file that is not a JSON object
  // of strings is set aside as prefs.json.bad and the store starts empty.
  void Open(const std::filesystem::path& directory);
  const std::filesystem::path& Directory() const { return _directory; }

  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  // Keys and values are UTF-8 text; any other bytes are refused with a log line.
  void SetString(std::string_view key, std::string_view value);
  int GetInt(std::string_view key, int fallback = 0) const;
  void SetInt(std::string_view key, int value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the file if a change is not on disk yet (after a failed write). False on failure, with
  // one log line for a run of failures (a full disk fails every save until space is freed); the
  // file on disk stays the last one written whole, and every later change tries again.
  bool Save();
  const std::map<std::string, std::string, std::less<>>& All() const { return _values; }
  const WriteStats& Stats() const { return _stats; }

 private:
  bool WriteAtomically(const std::string& text);

  std::filesystem::path _directory;
  std::map<std::string, std::string, std::less<>> _values;
  bool _dirty = false;
  SaveFailureLog _saveLog;
  WriteStats _stats;
};

// The engine's store, as toys and the shell use it.
class PlayerPrefs {
 public:
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static void SetString(std::string_view key, std::string_view value);
  static int GetInt(std::string_view key, int fallback = 0);
  static void SetInt(std::string_view key, int value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void Save();
};

}  // namespace vindra
