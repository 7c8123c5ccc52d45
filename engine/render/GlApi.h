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

}  // namespace vindra
