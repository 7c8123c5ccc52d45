// The files of DataSystemScript.
#include "data/DataSystemScript.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace vindra {

namespace {
// Moves bytes between memory and a named file under the persistent data path. PathOf places the
// name, WriteBytes replaces the file's contents, and ReadDocument reads the whole file before
// decoding it, logging and returning none on failure.
std::filesystem::path PathOf(const std::string& name) { return Application::PersistentDataPath() + "/" + name; }
}  // namespace

void DataSystemScript::WriteBytes(const std::string& name, const std::vector<uint8_t>& bytes) {
  std::ofstream out(PathOf(name), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) Debug::LogError("Could not write save file " + name);
}

std::optional<nlohmann::json> DataSystemScript::ReadDocument(const std::string& name) {
  std::ifstream in(PathOf(name), std::ios::binary);
  if (!in) {
    Debug::LogError("Save file not found");
    return std::nullopt;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Strict decoding: bytes left over after the first CBOR value count as damage. With exceptions
  // off, bad input gives a discarded value instead of a throw.
  nlohmann::json doc = nlohmann::json::from_cbor(bytes, true, false);
  if (doc.is_discarded()) {
    Debug::LogError("Save file " + name + " is damaged");
    return std::nullopt;
  }
  return doc;
}

}  // namespace vindra
