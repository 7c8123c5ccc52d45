// EGL set-up for offscreen rendering: surfaceless Mesa platform, ES 3.0 or 3.3 core context, pbuffer.
#include "engine/render/OffscreenContext.h"

#include <epoxy/egl.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/render/GlApi.h"
#include "engine/render/HexCode.h"

namespace vindra {

namespace {

// Builds an EGL context that needs no display server, in a fixed order: display, API binding,
// config, context, then pbuffer surface. A step that fails goes through Fail, which logs the
// reason with EGL's error code and returns false, so that Create gives back null. Resize swaps
// only the surface and keeps the context, and so the GL objects in it. The destructor copes with
// an object whose set-up stopped halfway.
bool Fail(const std::string& what) {
  Debug::LogError("Offscreen rendering unavailable: " + what + " (EGL error " + HexCode(eglGetError()) + ")");
  return false;
}

bool IsGles(OffscreenApi api) { return api == OffscreenApi::Gles30; }

EGLConfig ChooseConfig(EGLDisplay display, OffscreenApi api) {
  const EGLint renderable = IsGles(api) ? EGL_OPENGL_ES3_BIT : EGL_OPENGL_BIT;
  // The sizes are minimums, so EGL may return a config with more bits than asked for.
  const EGLint attributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, renderable,
                               EGL_RED_SIZE,     8,               EGL_GREEN_SIZE,      8,
                               EGL_BLUE_SIZE,    8,               EGL_ALPHA_SIZE,      8,
                               EGL_DEPTH_SIZE,   24,              EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  // Finding no match is not an error to EGL: the call succeeds with a count of 0, so both are
  // tested.
  if (!eglChooseConfig(display, attributes, &config, 1, &count) || count < 1) return nullptr;
  return config;
}

EGLContext CreateEglContext(EGLDisplay display, EGLConfig config, OffscreenApi api) {
  const EGLint gles[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
  const EGLint desktop[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                            EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
  // The context is made for the API bound on this thread, so BindApi must have run with the same
  // api. EGL_NO_CONTEXT means that it shares no objects with another context.
  return eglCreateContext(display, config, EGL_NO_CONTEXT, IsGles(api) ? gles : desktop);
}

std::string ApiName(OffscreenApi api) { return IsGles(api) ? "OpenGL ES 3.0" : "OpenGL 3.3 core"; }

// The bound API is per thread and decides which kind of context EGL calls refer to.
bool BindApi(OffscreenApi api) { return eglBindAPI(IsGles(api) ? EGL_OPENGL_ES_API : EGL_OPENGL_API); }

}  // namespace

std::unique_ptr<OffscreenContext> OffscreenContext::Create(ivec2 size, OffscreenApi api) {
  // The constructor is private, which std::make_unique could not call.
  std::unique_ptr<OffscreenContext> context(new OffscreenContext());
  if (!context->Initialize(size, api)) return nullptr;
  return context;
}

bool OffscreenContext::Initialize(ivec2 size, OffscreenApi api) {
  _api = api;
  // Asked without a display because this is a client extension, which must be known before a
  // display of that platform is requested.
  if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless"))
    return Fail("EGL has no EGL_MESA_platform_surfaceless");
  EGLDisplay display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) return Fail("no surfaceless display");
  // Stored only once initialised, so the destructor can take a null _display to mean that there is
  // nothing to release.
  _display = display;
  if (!BindApi(api)) return Fail("no " + ApiName(api) + " API");
  _config = ChooseConfig(display, api);
  if (!_config) return Fail("no RGBA8 + depth24 pbuffer config for " + ApiName(api));
  _context = CreateEglContext(display, _config, api);
  if (_context == EGL_NO_CONTEXT) return Fail("no " + ApiName(api) + " context");
  return Resize(size);
}

bool OffscreenContext::CreateSurface(ivec2 size) {
  const EGLint attributes[] = {EGL_WIDTH, size.x, EGL_HEIGHT, size.y, EGL_NONE};
  _surface = eglCreatePbufferSurface(_display, _config, attributes);
  if (_surface == EGL_NO_SURFACE) {
    _surface = nullptr;
    return Fail("no " + std::to_string(size.x) + "x" + std::to_string(size.y) + " pbuffer");
  }
  // Set only on success; after a failure TargetSize still gives the former size.
  _size = size;
  return true;
}

bool OffscreenContext::Resize(ivec2 size) {
  // Comparing sizes alone would not do: after a failed resize _size can equal the request while no
  // surface exists.
  if (_surface && size == _size) return MakeCurrent();
  if (_surface) {
    // EGL puts off destroying a surface that is still current, so it is released first and its
    // memory is freed before the new one is made.
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroySurface(_display, _surface);
    _surface = nullptr;
  }
  return CreateSurface(size) && MakeCurrent();
}

bool OffscreenContext::MakeCurrent() {
  if (BindApi(_api) && eglMakeCurrent(_display, _surface, _surface, _context)) return true;
  return Fail("the context cannot be made current");
}

std::string OffscreenContext::Name() const { return "EGL surfaceless, " + ApiName(_api); }

void OffscreenContext::Present() { glFinish(); }  // nothing is shown: wait, so frame times include the driver's work

OffscreenContext::~OffscreenContext() {
  if (!_display) return;
  BindApi(_api);
  // Another context may be current by now, and it must stay so. The query answers for the bound
  // API, hence BindApi comes first.
  if (eglGetCurrentContext() == _context) eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (_surface) eglDestroySurface(_display, _surface);
  if (_context) eglDestroyContext(_display, _context);
  // The display is left initialised: every context in the process shares it, and terminating it
  // unloads Mesa's driver while leaving the driver's own allocations behind as leaks.
}

}  // namespace vindra
