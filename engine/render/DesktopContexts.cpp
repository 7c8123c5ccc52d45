// The desktop's contexts: an SDL window to play in, and EGL's surfaceless target for pictures.
#include "engine/render/OffscreenContext.h"
#include "engine/render/PlatformWindow.h"
#include "engine/render/SdlWindow.h"

namespace vindra {

std::unique_ptr<PlatformWindow> OpenPlatformWindow(const WindowSettings& settings) { return SdlWindow::Create(settings); }

std::unique_ptr<GraphicsContext> OpenOffscreenTarget(ivec2 size) { return OffscreenContext::Create(size); }

}  // namespace vindra
