// Fuzzes the load of the stored player document: whatever text is stored, the start-up load must
// finish, leave a readable document stored, hold in memory what that document says, and encode
// it to a text that reads back as the same text.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/DataBaseModel.h"
#include "data/DataPath.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {

// One engine for the whole run, with no data directory: the preference store stays in memory.
struct Harness {
  Harness() : engine(Config()), model(vindra::GameObject::Create("Shell")->AddComponent<vindra::DataBaseModel>()) {}
  static vindra::EngineConfig Config() {
    vindra::EngineConfig config;
    config.echoLog = false;
    return config;
  }
  vindra::Engine engine;
  vindra::DataBaseModel* model;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Harness harness;
  vindra::GlobalLog().Clear();
  harness.engine.prefs.SetString(vindra::DataPath::DataKey, std::string(reinterpret_cast<const char*>(data), size));
  bool finished = false;
  harness.model->CreateData([&] { finished = true; });
  std::shared_ptr<vindra::PlayerData> stored =
      vindra::DecodePlayerData(harness.engine.prefs.GetString(vindra::DataPath::DataKey));
  if (!finished || !stored) std::abort();
  std::string text = vindra::EncodePlayerData(*stored);
  if (vindra::EncodePlayerData(*harness.model->playerData) != text) std::abort();
  std::shared_ptr<vindra::PlayerData> reread = vindra::DecodePlayerData(text);
  if (!reread || vindra::EncodePlayerData(*reread) != text) std::abort();
  return 0;
}
