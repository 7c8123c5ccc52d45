// Assembling the engine for a run.
#include "app/AppSession.h"

#include "app/UserDataDir.h"

#include "core/LoadingSceneMgr.h"
#include "platform/AppSettings.h"
#include "platform/LocalNotifications.h"
#include "ui/HomeMenuScene.h"
#include "ui/ToyLauncher.h"
#include "ui/UISplash.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipCache.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Objects.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/RenderSystem.h"
#include "engine/haptics/Haptics.h"
#include "engine/headless/ObjectPaths.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/render/GlBackend.h"
#include "engine/render/PlatformWindow.h"
#include "engine/render/RecordingBackend.h"
#include "engine/ui/CanvasBatcher.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace vindra {

namespace {

// Where `tapobj` lands: the object's drawn bounds centre (or its position) through the main camera.
std::optional<vec2> ObjectOnScreen(GameObject& object) {
  Camera* camera = Camera::Main();
  if (!camera) return std::nullopt;
  Renderer* renderer = object.GetComponent<Renderer>();
  vec3 centre = renderer ? renderer->WorldBounds().center : object.transform().Position();
  vec3 screen = camera->WorldToScreenPoint(centre);
  if (screen.z <= 0) return std::nullopt;
  return vec2(screen);
}

// Card icons first: the home menu shows them soonest. Then the toys' own pictures.
void WarmPicturesInBackground(std::vector<ImageCache::NamedDraw> toyPictures) {
  std::vector<ImageCache::NamedDraw> pictures = ToyCardIcons();
  for (ImageCache::NamedDraw& picture : toyPictures) pictures.push_back(std::move(picture));
  ProceduralImages::Cache().WarmInBackground(std::move(pictures));
}

}  // namespace

AppSession::AppSession(const CommandLine& options, Output output, AppContent content) {
  if (!CreateGraphics(output)) return;
  EngineConfig config;
  // A window is the player's own app and keeps their data; other runs never touch it.
  config.dataDir = options.dataDir;
  if (output != Output::Window) TemporaryDataDir::SweepAbandoned();
  if (config.dataDir.empty()) config.dataDir = output == Output::Window ? UserDataDir() : _temporaryData.emplace().Path();
  config.seed = options.seed;
  config.deterministic = output != Output::Window;
  ivec2 size = _context ? _context->TargetSize() : ivec2(720, 1280);
  config.screenWidth = size.x;
  config.screenHeight = size.y;
  _engine = std::make_unique<Engine>(config);
  _engine->application.fixedNow = options.now;
  _engine->scenes.SetBuildList(std::move(content.scenes));
  ToyCatalog::Set(std::move(content.toys));
  // Before the warm-up that InstallSystems starts, which then covers every clip of the run.
  Clips::Register(std::move(content.clips));
  AppSettings settings = AppSettings::Load(config.dataDir);
  if (!options.remoteUrl.empty()) settings.SetRemoteUrl(options.remoteUrl);
  AppSettings::Install(*_engine, std::move(settings));
  InstallSystems(output);
  WarmPicturesInBackground(std::move(content.pictures));

  ScenarioRunner::Hooks hooks;
  hooks.loading = [this] { return ShellIsLoading(); };
  hooks.objectOnScreen = ObjectOnScreen;
  hooks.widgetCentre = WidgetCentreInView;
  _runner = std::make_unique<ScenarioRunner>(*_engine, std::move(hooks));
}

AppSession::~AppSession() {
  // The clip warm-up is this session's: the next one in the process (tests run many) may register
  // clips of its own, which no warm-up may be reading then.
  Clips::Cache().StopWarmUp();
  _runner.reset();
  _engine.reset();
  _render.reset();
  _context.reset();
}

bool AppSession::CreateGraphics(Output output) {
  if (output == Output::Headless) {
    _render = std::make_unique<RecordingBackend>();
    return true;
  }
  if (output == Output::Window) {
    auto window = OpenPlatformWindow();
    _window = window.get();
    _context = std::move(window);
  } else {
    _context = OpenOffscreenTarget({720, 1280});
  }
  if (!_context) return false;
  _render = GlBackend::Create();
  return _render != nullptr;
}

void AppSession::InstallSystems(Output output) {
  Engine& e = *_engine;
  // Physics first: interpolated body poses are written before the frame is drawn.
  e.AddSystem<PhysicsWorld>();
  e.AddSystem<PhysicsWorld2D>();
  RenderSystem& render = e.AddSystem<RenderSystem>(*_render);
  InstallCanvasOverlay(render);
  e.AddSystem<EventSystem>();
  std::unique_ptr<AudioBackend> audio;
  if (output == Output::Window)
    audio = CreateAudioBackend();
  else
    audio = std::make_unique<RecordingAudioBackend>();
  e.AddSystem<AudioSystem>(std::move(audio));
  e.AddSystem<HapticSystem>();
  e.AddSystem<LocalNotifications>(e.application.dataDir);
  Clips::WarmAllInBackground();
}

bool AppSession::ShellIsLoading() {
  LoadingSceneMgr* loader = FindObjectOfType<LoadingSceneMgr>();
  return _engine->scenes.IsLoading() || (loader && loader->IsLoading());
}

bool AppSession::HomeMenuReady() {
  return _engine->scenes.ActiveScene().BuildIndex() == 1 && !ShellIsLoading() && !FindObjectOfType<UISplash>();
}

void AppSession::StepUntil(const std::function<bool()>& done) {
  // A minute of app time at most: a chain that never finishes must not hang the run.
  for (int i = 0; i < 3600 && !done() && !_runner->QuitRan(); ++i) _runner->StepFrame();
}

void AppSession::Boot() { _engine->scenes.LoadScene(0); }

std::optional<vec2> AppSession::ScreenPointOf(const std::string& path) {
  std::string error;
  GameObject* object = FindActiveByPath(_engine->scenes, path, error);
  if (!object) return std::nullopt;
  if (std::optional<vec2> widget = WidgetScreenCentre(*object)) return widget;
  return ObjectOnScreen(*object);
}

int AppSession::SceneNumber(const std::string& nameOrNumber) {
  char* end = nullptr;
  long number = std::strtol(nameOrNumber.c_str(), &end, 10);
  int index = (!nameOrNumber.empty() && *end == '\0') ? static_cast<int>(number) : _engine->scenes.IndexOf(nameOrNumber);
  return index >= 0 && index < static_cast<int>(_engine->scenes.BuildList().size()) ? index : -1;
}

bool AppSession::OpenScene(const std::string& nameOrNumber) {
  int index = SceneNumber(nameOrNumber);
  if (index < 0) return false;
  // Once the home menu is ready, so that the script's first touch reaches the toy; as a toy
  // button would, but with no interstitial. The home menu itself is opened by booting to it: the
  // in-toy overlay is not shown over it.
  StepUntil([this] { return HomeMenuReady(); });
  if (index == 1) return true;
  OpenToy(_engine->scenes.BuildList()[static_cast<size_t>(index)].name, index);
  _runner->StepFrame();
  StepUntil([this] { return !ShellIsLoading(); });
  return true;
}

}  // namespace vindra
