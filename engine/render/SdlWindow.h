// The desktop window: an SDL2 window in portrait with a GL 3.3 core (or GLES 3.0) context, and its input.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/PlatformWindow.h"
#include "engine/render/SdlInputTranslator.h"

struct SDL_Window;

namespace vindra {

class SdlWindow final : public PlatformWindow {
 public:
  // Null, with a logged line that says what is missing, when SDL has no video or no GL context.
  // The new context is current on the calling thread.
  static std::unique_ptr<SdlWindow> Create(const WindowSettings& settings = {});
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  bool MakeCurrent() override;
  ivec2 TargetSize() const override { return DrawableSize(); }
  void Present() override { SwapBuffers(); }
  std::string Name() const override;

  void PollEvents(std::vector<InputEvent>& out) override;
  void OpenUrl(const std::string& url) override;
  // A window of the size that gives that drawable.
  void Resize(ivec2 size) override;
  void SwapBuffers();
  // In pixels, which on high-DPI screens is more than the window's size in points.
  ivec2 DrawableSize() const;
  void SetTitle(const std::string& title);
  bool IsGles() const { return _gles; }

 private:
  SdlWindow() = default;
  bool Initialize(const WindowSettings& settings);
  bool CreateWindowWithContext(const WindowSettings& settings, bool gles);
  void OpenAccelerometer();
  InputSurface Surface() const;

  SDL_Window* _window = nullptr;
  void* _glContext = nullptr;  // SDL_GLContext
  void* _accelerometer = nullptr;  // SDL_Sensor*, when the machine has one
  bool _sdlStarted = false;
  bool _sensorsStarted = false;
  bool _gles = false;
  SdlInputTranslator _input;
};

}  // namespace vindra
