// Loading settings.json over the built-in defaults, and the engine system that holds them.
#include "platform/AppSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

namespace vindra {

using Json = nlohmann::ordered_json;

namespace {
// Lays settings.json over the defaults built into AppSettings and keeps the result in an engine
// system. Load parses the file and Apply goes through it section by section; a field changes only
// when its key is present with a fitting type, so a partial file is fine. Current loads on first
// use and afterwards returns the held settings, while Install puts given ones in their place.
constexpr const char* kFileName = "settings.json";

class AppSettingsSystem : public EngineSystem {
 public:
  explicit AppSettingsSystem(AppSettings s) : settings(std::move(s)) {}
  AppSettings settings;
};

// A floating-point field also takes a whole number such as 1, but an integer field refuses 2.5 and
// an unsigned one refuses -1. A string list is taken or refused as a whole; an empty array fits.
template <class T>
bool Fits(const Json& value) {
  if constexpr (std::is_same_v<T, std::string>) return value.is_string();
  else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
    if (!value.is_array()) return false;
    for (const Json& item : value)
      if (!item.is_string()) return false;
    return true;
  } else if constexpr (std::is_floating_point_v<T>) return value.is_number();
  else if constexpr (std::is_unsigned_v<T>) return value.is_number_unsigned();
  else return value.is_number_integer();
}

// Overlays the members of one section of the file onto its defaults.
class Overlay {
 public:
  // Keeps a reference to the section, which must outlive the overlay. Each call handles one key
  // and returns the overlay, which lets Apply chain them.
  Overlay(const Json& section, std::string prefix) : _section(section), _prefix(std::move(prefix)) {}
  template <class T>
  Overlay& operator()(const char* key, T& field) {
    // A section that is not an object, such as "ads": 5, leaves its fields at their defaults
    // without a warning. The key must be known to exist, since operator[] on a const object does
    // not add it.
    if (!_section.is_object() || !_section.contains(key)) return *this;
    const Json& value = _section[key];
    if (Fits<T>(value))
      field = value.get<T>();
    else
      Debug::LogWarning(std::string(kFileName) + ": \"" + _prefix + key + "\" has the wrong type; kept the default");
    return *this;
  }

 private:
  const Json& _section;
  std::string _prefix;
};

const Json& Section(const Json& doc, const char* name) {
  // Static because the caller gets a reference that has to stay valid after the return.
  static const Json empty = Json::object();
  auto it = doc.find(name);
  return it != doc.end() ? *it : empty;
}

void Apply(const Json& doc, AppSettings& s) {
  Overlay(doc, "")("displayName", s.displayName)("packageId", s.packageId);
  // The prefix serves only the warning text, which then names a key as "remote.url".
  Overlay(Section(doc, "remote"), "remote.")("url", s.remote.url)("connectTimeoutMs", s.remote.connectTimeoutMs)(
      "totalTimeoutMs", s.remote.totalTimeoutMs)("maxResponseBytes", s.remote.maxResponseBytes);
  Overlay(Section(doc, "ads"), "ads.")("applicationId", s.ads.applicationId)("bannerUnitId", s.ads.bannerUnitId)(
      "interstitialUnitId", s.ads.interstitialUnitId)("publisherAccount", s.ads.publisherAccount)(
      "mediationPartners", s.ads.mediationPartners)("startupDelay", s.ads.startupDelay)("fillRate", s.ads.fillRate)(
      "bannerLoadDelay", s.ads.bannerLoadDelay)("interstitialLoadDelay", s.ads.interstitialLoadDelay)("seed", s.ads.seed);
  Overlay(Section(doc, "analytics"), "analytics.")("databaseFile", s.analytics.databaseFile)(
      "customEventsFile", s.analytics.customEventsFile)("batchSize", s.analytics.batchSize)(
      "collectorUrl", s.analytics.collectorUrl);
}

}  // namespace

AppSettings AppSettings::Load(const std::filesystem::path& dataDir) {
  AppSettings settings;
  if (dataDir.empty()) return settings;
  std::ifstream in(dataDir / kFileName, std::ios::binary);
  // A file that cannot be opened is no error: the defaults apply silently.
  if (!in) return settings;
  std::ostringstream text;
  text << in.rdbuf();
  Json doc = ParseJsonText<Json>(text.str());
  if (!doc.is_object()) {
    Debug::LogError(std::string(kFileName) + " is not a JSON object; using the built-in settings");
    return settings;
  }
  Apply(doc, settings);
  return settings;
}

const AppSettings& AppSettings::Current() {
  Engine& engine = Engine::Get();
  if (auto* system = engine.GetSystem<AppSettingsSystem>()) return system->settings;
  return engine.AddSystem<AppSettingsSystem>(Load(engine.application.dataDir)).settings;
}

AppSettings& AppSettings::Install(Engine& engine, AppSettings settings) {
  if (auto* system = engine.GetSystem<AppSettingsSystem>()) {
    // Assigned in place, so references handed out by Current stay valid and see the new values.
    system->settings = std::move(settings);
    return system->settings;
  }
  return engine.AddSystem<AppSettingsSystem>(std::move(settings)).settings;
}

}  // namespace vindra
