// Saving one object to, and loading it from, a named file in the data directory, in a binary
// form (CBOR of the object's JSON mapping).
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace vindra {

class DataSystemScript {
 public:
  // T maps to JSON (to_json / from_json). The file is created or overwritten.
  template <class T>
  static void SaveData(const T& dataSave, const std::string& nameSave) {
    WriteBytes(nameSave, nlohmann::json::to_cbor(nlohmann::json(dataSave)));
  }
  // None, after logging "Save file not found", when there is no such file; none also when the
  // file holds no object of type T.
  template <class T>
  static std::optional<T> LoadData(const std::string& nameLoad) {
    std::optional<nlohmann::json> doc = ReadDocument(nameLoad);
    if (!doc || doc->is_null()) return std::nullopt;
    try {
      return doc->get<T>();
    } catch (const nlohmann::json::exception&) {
      return std::nullopt;
    }
  }

 private:
  static void WriteBytes(const std::string& name, const std::vector<uint8_t>& bytes);
  static std::optional<nlohmann::json> ReadDocument(const std::string& name);
};

}  // namespace vindra
