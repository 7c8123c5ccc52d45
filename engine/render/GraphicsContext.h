// Where frames are drawn — an offscreen target or a window — as the frame loop sees it.
#pragma once

#include <string>

#include "engine/math/Math.h"

namespace vindra {

class GraphicsContext {
 public:
  virtual ~GraphicsContext() = default;

  // Makes this context current on the calling thread; false (logged) when the driver refuses.
  virtual bool MakeCurrent() = 0;
  // The size of the default framebuffer in pixels.
  virtual ivec2 TargetSize() const = 0;
  // Shows the finished frame (a buffer swap), or just flushes where nothing is shown.
  virtual void Present() = 0;
  virtual std::string Name() const = 0;
};

}  // namespace vindra
