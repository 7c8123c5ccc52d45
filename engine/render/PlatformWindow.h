// What a platform gives the app to play in: a window (an SDL window on the desktop, the page's
// canvas in a browser) with its input, and, where the platform has one, an offscreen target for
// pictures. Each platform's back-end implements the two factories below.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/render/GraphicsContext.h"

namespace vindra {

struct WindowSettings {
  std::string title = "Vindra 3D";
  ivec2 aspect{9, 16};                  // width : height, kept when fitting to the display
  float displayHeightFraction = 0.85f;  // of the display's usable height
  bool vsync = true;
};

class PlatformWindow : public GraphicsContext {
 public:
  // Appends the input since the last call.
  virtual void PollEvents(std::vector<InputEvent>& out) = 0;
  // Opens an address with the platform's handler (a browser, a store page).
  virtual void OpenUrl(const std::string& url) = 0;
  // Follows the app's render resolution (Screen::SetResolution): the drawable becomes `size`
  // pixels, as near as the platform allows, shown over the same place on the screen.
  virtual void Resize(ivec2 size) = 0;
};

// Null, with a logged line that says what is missing, when no window or no GL context can be had.
// The new context is current on the calling thread.
std::unique_ptr<PlatformWindow> OpenPlatformWindow(const WindowSettings& settings = {});
// A 720x1280-style target that shows nothing; null (logged) where the platform has none.
std::unique_ptr<GraphicsContext> OpenOffscreenTarget(ivec2 size);

}  // namespace vindra
