// The GL entry points of the render back-end, and the one place that knows where they come from:
// libepoxy's loader on the desktop, the browser's WebGL 2 (as GL ES 3.0) on the web.
#pragma once

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace vindra {

// Desktop GL (3.3 core) rather than GL ES 3.0, which decides the shaders' dialect. A browser
// always gives ES.
inline bool GlIsDesktop() {
#ifdef __EMSCRIPTEN__
  return false;
#else
  return epoxy_is_desktop_gl();
#endif
}

// Frames between two glGetError calls. In a browser the call waits for the GPU process to finish
// the frame, which costs more than the frame's own work, so there it asks only now and then.
#ifdef __EMSCRIPTEN__
inline constexpr int kGlErrorCheckFrames = 600;
#else
inline constexpr int kGlErrorCheckFrames = 1;
#endif

}  // namespace vindra
