// The page's canvas as the app's window: a WebGL 2 context (GL ES 3.0 to the back-end), sized to
// the canvas's CSS box at the device's pixel ratio, and the browser's touch, mouse, key and
// device-motion events turned into engine input.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/PlatformWindow.h"
#include "engine/render/WebInputTranslator.h"

struct EmscriptenTouchEvent;
struct EmscriptenMouseEvent;
struct EmscriptenKeyboardEvent;
struct EmscriptenDeviceMotionEvent;

namespace vindra {

class WebCanvas final : public PlatformWindow {
 public:
  // Pixels per CSS pixel at most: a phone's third pixel costs fill rate and shows little.
  static constexpr double kMaxPixelRatio = 2.0;

  // Null, with a logged line, when the page has no canvas or the browser no WebGL 2.
  static std::unique_ptr<WebCanvas> Create();
  ~WebCanvas() override;
  WebCanvas(const WebCanvas&) = delete;
  WebCanvas& operator=(const WebCanvas&) = delete;

  bool MakeCurrent() override;
  ivec2 TargetSize() const override { return _size; }
  // The browser shows the frame when the animation-frame callback returns.
  void Present() override {}
  std::string Name() const override { return "WebGL 2 canvas"; }
  // The events since the last call, after a Resize when the canvas's box has changed.
  void PollEvents(std::vector<InputEvent>& out) override;
  // In a new tab.
  void OpenUrl(const std::string& url) override;
  // The drawing buffer becomes `size`; the page stretches it over the canvas's box. A new box
  // (the page resized or turned) takes the device's pixels again.
  void Resize(ivec2 size) override;

 private:
  WebCanvas() = default;
  bool Initialize();
  void Listen();
  // Matches the drawing buffer to a CSS box that has changed; true when it did.
  bool Fit();
  InputSurface Surface() const { return {_cssSize, _size}; }

  static int OnTouch(int type, const EmscriptenTouchEvent* event, void* self);
  static int OnMouse(int type, const EmscriptenMouseEvent* event, void* self);
  static int OnKey(int type, const EmscriptenKeyboardEvent* event, void* self);
  static int OnMotion(int type, const EmscriptenDeviceMotionEvent* event, void* self);

  intptr_t _context = 0;  // EMSCRIPTEN_WEBGL_CONTEXT_HANDLE
  ivec2 _cssSize{0};
  ivec2 _size{0};
  vec2 _cssOrigin{0};  // the canvas's top left in the page, for window-wide mouse events
  WebInputTranslator _input;
  std::vector<InputEvent> _queued;
};

}  // namespace vindra
