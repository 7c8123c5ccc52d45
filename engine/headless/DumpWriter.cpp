// Building the dump: scene, time, objects with their fields, and every system's records.
#include "engine/headless/DumpWriter.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/headless/ObjectPaths.h"

namespace vindra {

using Json = nlohmann::ordered_json;

namespace {

// Assembles the JSON picture of the engine's state by pulling from the scenes, clock, log, opened
// URLs and preferences, then letting each engine system add its own part. BuildDump drives it: it
// lists the objects with their paths and has DescribeObject turn each into a record, while a path
// callback lets field writers name other objects the same way. Shared keys are created before the
// systems run, so the order of steps in BuildDump matters.
Json Vec(const vec3& v) { return Json::array({v.x, v.y, v.z}); }

Json DescribeObject(const PathedObject& entry, const FieldWriter::PathOf& pathOf) {
  const GameObject& go = *entry.object;
  const Transform& t = go.transform();
  quat q = t.Rotation();
  Json o;
  o["path"] = entry.path;
  o["active"] = go.ActiveInHierarchy();
  o["activeSelf"] = go.ActiveSelf();
  o["tag"] = go.tag;
  o["layer"] = go.Layer();
  o["position"] = Vec(t.Position());
  o["rotation"] = Vec(t.EulerAngles());
  o["quaternion"] = Json::array({q.x, q.y, q.z, q.w});
  o["scale"] = Vec(t.LossyScale());
  o["localPosition"] = Vec(t.LocalPosition());
  Json components = Json::array();
  Json fields = Json::object();
  std::map<std::string, int> seen;
  for (const auto& c : go.Components()) {
    // The post-increment gives how many components of this type came before, so two of type Label
    // become "Label" and "Label[1]", and the same key links the `components` list to `fields`.
    int k = seen[c->TypeName()]++;
    std::string key = k == 0 ? c->TypeName() : c->TypeName() + "[" + std::to_string(k) + "]";
    components.push_back(key);
    Json f = Json::object();
    f["enabled"] = c->Enabled();
    FieldWriter writer(f, pathOf);
    c->DescribeFields(writer);
    fields[key] = std::move(f);
  }
  o["components"] = std::move(components);
  o["fields"] = std::move(fields);
  // A second pass, after `components` and `fields` are in place, lets components write straight
  // into the object's record.
  for (const auto& c : go.Components()) c->DescribeObject(o);
  return o;
}

}  // namespace

Json BuildDump(Engine& engine) {
  Json dump;
  Scene& scene = engine.scenes.ActiveScene();
  dump["scene"] = {{"name", scene.Name()}, {"number", scene.BuildIndex()}};
  dump["time"] = engine.time.time;
  dump["unscaledTime"] = engine.time.unscaledTime;
  dump["frame"] = engine.time.frameCount;

  SceneManager& scenes = engine.scenes;
  FieldWriter::PathOf pathOf = [&scenes](const GameObject* go) { return PathOf(*go, scenes); };
  Json objects = Json::array();
  for (const PathedObject& entry : ListObjectsWithPaths(scenes)) objects.push_back(DescribeObject(entry, pathOf));
  dump["objects"] = std::move(objects);

  // The same lines twice: as text, and with their time and level so a script can pick out errors.
  Json log = Json::array();
  Json logEntries = Json::array();
  for (const LogLine& line : GlobalLog().Lines()) {
    log.push_back(line.text);
    logEntries.push_back({{"time", line.time}, {"level", LogLevelName(line.level)}, {"text", line.text}});
  }
  dump["log"] = std::move(log);
  dump["logEntries"] = std::move(logEntries);
  // These arrays exist even when nothing is recorded, so a reader of the dump finds an empty list
  // instead of a missing key.
  for (const char* key : {"sounds", "haptics", "analytics", "urls", "notifications", "timeouts"}) dump[key] = Json::array();
  dump["ads"] = {{"requests", Json::array()}, {"shows", Json::array()}, {"closes", Json::array()}};
  for (const std::string& url : engine.application.openedUrls) dump["urls"].push_back(url);
  Json prefs = Json::object();
  for (const auto& [key, value] : engine.prefs.All()) prefs[key] = value;
  dump["prefs"] = std::move(prefs);
  dump["snapshots"] = Json::object();
  // Runs last because systems write into the document built so far, including the arrays created
  // above.
  for (const auto& system : engine.Systems()) system->DescribeDump(dump);
  return dump;
}

}  // namespace vindra
