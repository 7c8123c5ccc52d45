// Static access to application and screen state.
#include "engine/core/Application.h"

#include "engine/core/Engine.h"

namespace vindra {

// The accessors hold no data of their own: they read and write the application and screen structs
// inside the one current Engine, so an Engine must exist before they are called. Setters just
// store a value or a flag; acting on it, as with a quit request, is left to whoever reads the
// state.
ApplicationState& Application::State() { return Engine::Get().application; }
const std::string& Application::PersistentDataPath() { return State().dataDir; }
const std::string& Application::Identifier() { return State().identifier; }
const std::string& Application::ProductName() { return State().productName; }
int Application::TargetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }
void Application::Quit() { State().quitRequested = true; }

void Application::OpenURL(const std::string& url) {
  State().openedUrls.push_back(url);
  // The URL is already recorded above, so a run without an opener still shows what was requested.
  if (State().urlOpener) State().urlOpener(url);
}

std::tm Application::LocalNow() {
  std::time_t now = State().fixedNow ? *State().fixedNow : std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

ScreenState& Screen::State() { return Engine::Get().screen; }
int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }
float Screen::Dpi() { return State().dpi; }
Rect Screen::SafeArea() { return State().safeArea; }

void Screen::SetResolution(int width, int height, bool fullScreen) {
  ScreenState& s = State();
  // The safe area keeps its place relative to the screen.
  float sx = s.width > 0 ? static_cast<float>(width) / s.width : 1.0f;
  // A zero or negative old size gives no ratio, so the scale stays 1. Going from 1280 to 640 high
  // gives 0.5, and a safe-area top of 80 becomes 40.
  float sy = s.height > 0 ? static_cast<float>(height) / s.height : 1.0f;
  s.safeArea = {s.safeArea.x * sx, s.safeArea.y * sy, s.safeArea.width * sx, s.safeArea.height * sy};
  s.width = width;
  s.height = height;
  s.fullScreen = fullScreen;
}

}  // namespace vindra
