// One run of the app: the engine with its systems on the back-ends the mode asks for (recording
// ones headless, GL offscreen for pictures, a window and sound card to play), booted into the
// build list, with the scenario runner on top.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/AppContent.h"
#include "app/CommandLine.h"
#include "app/TemporaryDataDir.h"
#include "engine/core/Engine.h"
#include "engine/headless/ScenarioRunner.h"
#include "engine/render/GraphicsContext.h"
#include "engine/render/RenderBackend.h"

namespace vindra {

class PlatformWindow;

class AppSession {
 public:
  enum class Output { Headless, Offscreen, Window };

  AppSession(const CommandLine& options, Output output, AppContent content);
  ~AppSession();
  AppSession(const AppSession&) = delete;
  AppSession& operator=(const AppSession&) = delete;

  // False when the graphics back-end could not be made (the reason is logged).
  bool Ok() const { return _engine != nullptr; }
  Engine& engine() { return *_engine; }
  ScenarioRunner& Runner() { return *_runner; }
  RenderBackend& Render() { return *_render; }
  GraphicsContext* Context() { return _context.get(); }
  PlatformWindow* Window() { return _window; }

  // Loads the boot scene.
  void Boot();
  // The build number of a scene given by name or number; -1 when the build list has no such scene.
  int SceneNumber(const std::string& nameOrNumber);
  // Opens a scene of the build list by name or number, as a toy button would; false when there
  // is no such scene.
  bool OpenScene(const std::string& nameOrNumber);
  // A scene load is still running (the shell's loading screen counts).
  bool ShellIsLoading();
  // The start-up chain has finished (home menu loaded, analytics and remote information started)
  // and the splash is down, so a finger reaches the menu.
  bool HomeMenuReady();
  // Where a finger lands on the active object at `path` (a full path or a unique suffix), in
  // pixels from the bottom left: a widget's centre, or an object's bounds centre through the
  // main camera, as `click` and `tapobj` do. None when no active object has that path or it is
  // not on screen.
  std::optional<vec2> ScreenPointOf(const std::string& path);

 private:
  bool CreateGraphics(Output output);
  void StepUntil(const std::function<bool()>& done);
  void InstallSystems(Output output);

  // Declared first so they outlive the engine, whose systems release their resources on them.
  std::unique_ptr<GraphicsContext> _context;
  PlatformWindow* _window = nullptr;
  std::unique_ptr<RenderBackend> _render;
  std::optional<TemporaryDataDir> _temporaryData;  // only for a headless run without --data-dir
  std::unique_ptr<Engine> _engine;
  std::unique_ptr<ScenarioRunner> _runner;
};

}  // namespace vindra
