// SDL2 window set-up (size, GL context, vsync, accelerometer) and event polling.
#include "engine/render/SdlWindow.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace vindra {

namespace {

// Create sets things up in a fixed order: SDL video, a window with its GL context, the swap
// interval, then the accelerometer. The first two must succeed; the last two are optional. Handles
// and flags record what was reached, so the destructor can undo a half-built window as well as a
// finished one. Afterwards PollEvents feeds SDL events through the translator together with the
// current window and drawable sizes.
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

// Portrait at a fraction of the usable display height, narrowed if the display is not tall enough.
ivec2 FitWindow(const WindowSettings& s) {
  // These bounds stay in use if SDL cannot report the display's own.
  SDL_Rect usable{0, 0, 1280, 800};
  SDL_GetDisplayUsableBounds(0, &usable);
  float height = usable.h * s.displayHeightFraction;
  // With 800 usable points, a fraction of 0.9 and aspect 9:16, the window is 405x720. Were only
  // 360 points wide usable, it would become 360x640, keeping the aspect.
  float width = height * s.aspect.x / s.aspect.y;
  if (width > usable.w) {
    width = float(usable.w);
    height = width * s.aspect.y / s.aspect.x;
  }
  return {std::max(1, int(width)), std::max(1, int(height))};
}

void RequestContext(bool gles) {
  // Attributes must be set before the window is created. The reset keeps a second attempt from
  // inheriting values of the first.
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Create(const WindowSettings& settings) {
  // The constructor is private, so std::make_unique cannot be used here.
  std::unique_ptr<SdlWindow> window(new SdlWindow());
  // Leaving here destroys the partly built window, and its destructor releases what had been
  // started.
  if (!window->Initialize(settings)) return nullptr;
  return window;
}

bool SdlWindow::Initialize(const WindowSettings& settings) {
  // A finger must not also move the mouse, nor the mouse make fingers: each is translated once.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(kSubsystems) != 0) {
    Debug::LogError(std::string("No window: SDL video does not start (") + SDL_GetError() + ")");
    return false;
  }
  _sdlStarted = true;
  // Desktop GL is tried first, and ES only when that fails. Each attempt makes its own window.
  if (!CreateWindowWithContext(settings, false) && !CreateWindowWithContext(settings, true)) {
    Debug::LogError(std::string("No window: neither OpenGL 3.3 core nor OpenGL ES 3.0 is available (") +
                    SDL_GetError() + ")");
    return false;
  }
  // The swap interval applies to the current context, so this must follow context creation. A
  // refusal costs only the pacing, not the window.
  if (settings.vsync && SDL_GL_SetSwapInterval(1) != 0) Debug::LogWarning("No vsync: frames are not paced by the display");
  OpenAccelerometer();
  return true;
}

bool SdlWindow::CreateWindowWithContext(const WindowSettings& settings, bool gles) {
  RequestContext(gles);
  ivec2 size = FitWindow(settings);
  _window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!_window) return false;
  _glContext = SDL_GL_CreateContext(_window);
  if (_glContext) {
    _gles = gles;
    return true;
  }
  // The window was made for the attributes just refused, so the next attempt needs a new one.
  // Clearing the pointer also keeps the destructor from destroying it twice.
  SDL_DestroyWindow(_window);
  _window = nullptr;
  return false;
}

void SdlWindow::OpenAccelerometer() {
  // A machine without sensor support still gets its window, with no log line.
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
  _sensorsStarted = true;
  // The search ends at the first accelerometer that opens; one that fails to open leaves the
  // pointer null and the loop goes on.
  for (int i = 0; i < SDL_NumSensors() && !_accelerometer; ++i)
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) _accelerometer = SDL_SensorOpen(i);
}

SdlWindow::~SdlWindow() {
  // Teardown runs in reverse order of set-up: the context goes before its window, and both before
  // the video subsystem.
  if (_accelerometer) SDL_SensorClose(static_cast<SDL_Sensor*>(_accelerometer));
  if (_sensorsStarted) SDL_QuitSubSystem(SDL_INIT_SENSOR);
  if (_glContext) SDL_GL_DeleteContext(_glContext);
  if (_window) SDL_DestroyWindow(_window);
  if (_sdlStarted) SDL_QuitSubSystem(kSubsystems);
}

bool SdlWindow::MakeCurrent() {
  if (SDL_GL_MakeCurrent(_window, _glContext) == 0) return true;
  Debug::LogError(std::string("The window's GL context cannot be made current (") + SDL_GetError() + ")");
  return false;
}

std::string SdlWindow::Name() const { return _gles ? "SDL window, OpenGL ES 3.0" : "SDL window, OpenGL 3.3 core"; }

InputSurface SdlWindow::Surface() const {
  InputSurface surface;
  SDL_GetWindowSize(_window, &surface.windowSize.x, &surface.windowSize.y);
  surface.drawableSize = DrawableSize();
  return surface;
}

// The surface is read again for each event, so positions are scaled by the sizes in force when the
// event is handled.
void SdlWindow::PollEvents(std::vector<InputEvent>& out) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) _input.Translate(event, Surface(), out);
}

void SdlWindow::SwapBuffers() { SDL_GL_SwapWindow(_window); }

ivec2 SdlWindow::DrawableSize() const {
  ivec2 size{0};
  SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
  return size;
}

void SdlWindow::SetTitle(const std::string& title) { SDL_SetWindowTitle(_window, title.c_str()); }

void SdlWindow::OpenUrl(const std::string& url) { SDL_OpenURL(url.c_str()); }

void SdlWindow::Resize(ivec2 size) {
  const InputSurface surface = Surface();
  // SDL sizes windows in points. If 800 points cover 1600 pixels the factor is 0.5, and a request
  // for 1000 pixels sets 500 points.
  const vec2 pointsPerPixel = vec2(surface.windowSize) / vec2(glm::max(surface.drawableSize, ivec2(1)));
  const ivec2 points = glm::max(ivec2(glm::round(vec2(size) * pointsPerPixel)), ivec2(1));
  SDL_SetWindowSize(_window, points.x, points.y);
}

}  // namespace vindra
