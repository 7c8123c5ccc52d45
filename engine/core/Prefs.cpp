// Loading and atomic saving of prefs.json.
#include "engine/core/Prefs.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/AtomicFile.h"
#include "engine/core/Engine.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

namespace vindra {

namespace fs = std::filesystem;

namespace {
// Holds preferences as strings in memory and mirrors them to one JSON file. Open fills the map; a
// setter or delete that changes it marks the store dirty and saves the whole map at once. The mark
// is cleared only after a successful write, so a later Save tries again. PlayerPrefs forwards to
// the engine's store.
constexpr const char* kFileName = "prefs.json";

bool IsUtf8(std::string_view text) {
  // dump throws a type_error on invalid UTF-8, so it serves as the validator. Without this test
  // the throw would come from Save, with the bad text already in the map.
  try {
    (void)nlohmann::json(text).dump();
    return true;
  } catch (const nlohmann::json::type_error&) {
    return false;
  }
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
}  // namespace

void PrefsStore::Open(const fs::path& directory) {
  _directory = directory;
  _values.clear();
  _dirty = false;
  std::error_code ec;
  fs::create_directories(directory, ec);
  fs::path file = directory / kFileName;
  // No file is a normal start with an empty store, not an error.
  if (!fs::exists(file)) return;
  nlohmann::json doc = ParseJsonText(ReadFile(file));
  bool valid = doc.is_object();
  // A single value of another type refuses the whole file: {"a":"1","b":2} fails on b. This also
  // keeps the string conversion below from throwing.
  if (valid)
    for (auto& [key, value] : doc.items()) valid = valid && value.is_string();
  if (!valid) {
    // Moved aside so that the next Save does not overwrite the old content.
    fs::rename(file, directory / "prefs.json.bad", ec);
    Debug::LogError("prefs.json is not a JSON object of strings; kept it as prefs.json.bad and started empty");
    return;
  }
  for (auto& [key, value] : doc.items()) _values[key] = value.get<std::string>();
}

std::string PrefsStore::GetString(std::string_view key, std::string_view fallback) const {
  auto it = _values.find(key);
  return it == _values.end() ? std::string(fallback) : it->second;
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
  if (!IsUtf8(key) || !IsUtf8(value)) {
    Debug::LogError("A preference that is not UTF-8 text was not kept: prefs.json holds JSON text only");
    return;
  }
  auto it = _values.find(key);
  // Setting the value already held causes no write.
  if (it != _values.end() && it->second == value) return;
  _values[std::string(key)] = std::string(value);
  _dirty = true;
  Save();
}

int PrefsStore::GetInt(std::string_view key, int fallback) const {
  auto it = _values.find(key);
  if (it == _values.end()) return fallback;
  try {
    size_t used = 0;
    int v = std::stoi(it->second, &used);
    // The whole text must be a number: for "12abc" stoi uses 2 of 5 characters, so the fallback is
    // returned. Text with no number or one out of int range throws and ends the same way.
    return used == it->second.size() ? v : fallback;
  } catch (...) {
    return fallback;
  }
}

void PrefsStore::SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }

bool PrefsStore::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

void PrefsStore::DeleteKey(std::string_view key) {
  auto it = _values.find(key);
  if (it == _values.end()) return;
  _values.erase(it);
  _dirty = true;
  Save();
}

void PrefsStore::DeleteAll() {
  // Clearing an already empty store writes nothing unless an earlier change is still unsaved.
  _dirty = _dirty || !_values.empty();
  _values.clear();
  Save();
}

bool PrefsStore::Save() {
  if (!_dirty) return true;
  // Before Open there is no directory; values stay in memory and the store stays dirty.
  if (_directory.empty()) return false;
  nlohmann::ordered_json doc = nlohmann::ordered_json::object();
  for (const auto& [key, value] : _values) doc[key] = value;
  if (!WriteAtomically(doc.dump())) return false;
  _dirty = false;
  return true;
}

bool PrefsStore::WriteAtomically(const std::string& text) {
  // A null result means success. The outcome is reported either way, not just on failure.
  const char* failed = WriteFileAtomically(_directory / kFileName, text, &_stats);
  _saveLog.Report(failed, "preferences");
  return !failed;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) {
  return Engine::Get().prefs.GetString(key, fallback);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Engine::Get().prefs.SetString(key, value); }
int PlayerPrefs::GetInt(std::string_view key, int fallback) { return Engine::Get().prefs.GetInt(key, fallback); }
void PlayerPrefs::SetInt(std::string_view key, int value) { Engine::Get().prefs.SetInt(key, value); }
bool PlayerPrefs::HasKey(std::string_view key) { return Engine::Get().prefs.HasKey(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { Engine::Get().prefs.DeleteKey(key); }
void PlayerPrefs::Save() { Engine::Get().prefs.Save(); }

}  // namespace vindra
