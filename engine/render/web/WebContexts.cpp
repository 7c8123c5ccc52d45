// The browser's contexts: the page's canvas to play in; pictures without a window are a desktop
// feature.
#include "engine/core/Log.h"
#include "engine/render/PlatformWindow.h"
#include "engine/render/web/WebCanvas.h"

namespace vindra {

std::unique_ptr<PlatformWindow> OpenPlatformWindow(const WindowSettings&) { return WebCanvas::Create(); }

std::unique_ptr<GraphicsContext> OpenOffscreenTarget(ivec2) {
  Debug::LogError("Offscreen rendering is not available in a browser");
  return nullptr;
}

}  // namespace vindra
