// The toy scenario fixture.
#include "support/ToyScenario.h"

#include <unistd.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "app/monkey/AllowedErrorLines.h"
#include "engine/core/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/headless/ObjectPaths.h"
#include "engine/graphics/Renderer.h"

namespace vindra::test {

// Gives a test its own data directory and a headless app session, drives the session with script
// text and reads the result from a JSON dump. A boot replaces any earlier session but keeps the
// directory, so saved data can outlive a relaunch within one test. Error lines are checked against
// the declared ones before each boot clears the log and again at teardown, where declarations that
// never matched fail the test.
void ToyScenario::SetUp() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "-" + info->name();
  // Parameterised tests have slashes in their names, which would otherwise split the directory
  // name into nested paths.
  std::replace(name.begin(), name.end(), '/', '_');
  // The process id and the test name together keep tests that run at the same time out of each
  // other's files.
  dataDir = std::filesystem::temp_directory_path() / ("vindra-toy-" + std::to_string(::getpid()) + "-" + name);
  std::filesystem::remove_all(dataDir);
  std::filesystem::create_directories(dataDir);
}

void ToyScenario::TearDown() {
  EXPECT_EQ(GlobalLog().Count("Audio: unknown clip"), 0u) << "the run played a clip nobody registered";
  // The session ends before the log is checked, so errors logged during shutdown count too, and
  // before its directory is removed.
  _session.reset();
  CheckErrorLines();
  for (const ExpectedError& expected : _expectedErrors)
    if (!expected.logged) ADD_FAILURE() << "expected error line never logged: " << expected.text;
  std::filesystem::remove_all(dataDir);
}

void ToyScenario::CheckErrorLines() {
  for (const LogLine& line : GlobalLog().Lines()) {
    if (line.level != LogLevel::Error) continue;
    // The first declared text found in the line takes it; one declaration may cover several lines.
    auto expected = std::find_if(_expectedErrors.begin(), _expectedErrors.end(), [&](const ExpectedError& e) {
      return line.text.find(e.text) != std::string::npos;
    });
    if (expected != _expectedErrors.end())
      expected->logged = true;
    else if (!IsAllowedErrorLine("", line.text))
      ADD_FAILURE() << "unexpected error line at " << line.time << " s: " << line.text;
  }
}

void ToyScenario::BootShell(std::vector<ToyEntry> toys, uint64_t seed) {
  _session.reset();  // a relaunch: the previous run's engine goes first
  // Has to come before the log is cleared, or the previous run's errors would go unseen.
  CheckErrorLines();
  GlobalLog().Clear();
  GlobalLog().SetEcho(false);
  CommandLine options;
  options.mode = CommandLine::Mode::Headless;
  options.dataDir = dataDir.string();
  options.seed = seed;
  _session = std::make_unique<AppSession>(options, AppSession::Output::Headless, MakeAppContent(std::move(toys)));
  GlobalLog().SetEcho(false);
  _session->Boot();
}

bool ToyScenario::Open(ToyEntry toy, uint64_t seed) {
  // Copied out first, because the toy is moved away on the next line.
  std::string scene = toy.info.sceneName;
  BootShell({std::move(toy)}, seed);
  return _session->OpenScene(scene);
}

bool ToyScenario::OpenFromItsCard(ToyEntry toy) {
  const std::string scene = toy.info.sceneName;
  BootShell({std::move(toy)});
  // The card is clicked by its scene name. A wait that runs out shows up under the dump's
  // timeouts, which the return value below checks.
  Script("waitscene 1\nwait 5\nclick " + scene + "\nwait 1\nclick btn_Close\nwaitscene " + scene);
  const nlohmann::ordered_json dump = Dump();
  return dump["scene"]["name"] == scene && dump["timeouts"].empty();
}

void ToyScenario::Script(const std::string& text) {
  std::string error;
  std::optional<ScenarioScript> script = ParseScenarioScript(text, error);
  // A failed ASSERT leaves only this function; the calling test carries on with the failure
  // recorded.
  ASSERT_TRUE(script) << error;
  ASSERT_TRUE(_session->Runner().Run(*script)) << _session->Runner().Error();
}

const nlohmann::ordered_json& ToyScenario::Object(const nlohmann::ordered_json& dump, const std::string& path) {
  // Static, so the reference returned for a missing object stays valid. A found object is a
  // reference into `dump`, which the caller must keep alive.
  static const nlohmann::ordered_json none;
  for (const auto& o : dump["objects"])
    if (o["path"] == path) return o;
  return none;
}

const nlohmann::ordered_json& ToyScenario::Fields(const nlohmann::ordered_json& dump, const std::string& path,
                                                  const std::string& component) {
  static const nlohmann::ordered_json none;
  const auto& o = Object(dump, path);
  // The key is looked up before indexing, since indexing const JSON with a missing key is
  // undefined.
  if (o.is_null() || !o["fields"].contains(component)) return none;
  return o["fields"][component];
}

GameObject& ToyScenario::Live(const std::string& path) {
  std::string error;
  GameObject* object = FindActiveByPath(engine().scenes, path, error);
  if (!object) throw std::runtime_error(error);
  return *object;
}

std::string ToyScenario::ScriptPoint(vec2 pixels) {
  const Rect screen = Camera::Main()->PixelRect();
  std::ostringstream out;
  // Pixels count y upwards, scripts downwards: on a 720 x 1280 screen, pixel (360, 960) becomes
  // "0.5 0.25".
  out << pixels.x / screen.width << ' ' << 1 - pixels.y / screen.height;
  return out.str();
}

std::string ToyScenario::ScriptPointOf(const vec3& world) {
  return ScriptPoint(vec2(Camera::Main()->WorldToScreenPoint(world)));
}

std::string ToyScenario::ScreenOf(const Component& c) {
  const Renderer* renderer = c.GetComponent<Renderer>();
  if (!renderer || !Camera::Main()) {
    ADD_FAILURE() << "ScreenOf needs a renderer on " << c.gameObject().name << " and a main camera";
    // A well-formed point lets the caller's script still parse after the failure is recorded.
    return "0.5 0.5";
  }
  return ScriptPointOf(renderer->WorldBounds().center);
}

size_t ToyScenario::CountSounds(const nlohmann::ordered_json& dump, const std::string& clip) {
  size_t n = 0;
  for (const auto& s : dump["sounds"])
    if (s["clip"] == clip) ++n;
  return n;
}

size_t ToyScenario::CountHaptics(const nlohmann::ordered_json& dump, const std::string& kind) {
  size_t n = 0;
  for (const auto& h : dump["haptics"])
    if (h["kind"] == kind) ++n;
  return n;
}

}  // namespace vindra::test
