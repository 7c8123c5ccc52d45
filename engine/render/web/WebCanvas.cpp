// WebGL 2 context creation, canvas sizing and HTML5 input callbacks.
#include "engine/render/web/WebCanvas.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cmath>

#include "engine/core/Log.h"

namespace vindra {

namespace {

// Opens a WebGL 2 context on the page's canvas, keeps its drawing buffer matched to its CSS box,
// and collects browser input for the engine. The static callbacks get their WebCanvas back through
// `self`, hand each event to `_input` with the surface of that moment, and append the results to
// `_queued`. PollEvents refits the canvas, then passes the queue on and empties it. Initialize
// sizes the canvas before it registers the callbacks, because they translate positions with
// `_cssSize`, `_size` and `_cssOrigin`.
constexpr const char* kCanvas = "#canvas";

// The canvas's top left in the page, in CSS pixels.
EM_JS(void, vindra_js_canvas_origin, (float* x, float* y), {
  var rect = document.querySelector('#canvas').getBoundingClientRect();
  HEAPF32[x >> 2] = rect.left;
  HEAPF32[y >> 2] = rect.top;
});

// With `noopener` the new page gets no `window.opener`, so it cannot steer this one.
EM_JS(void, vindra_js_open_in_new_tab, (const char* url), {
  window.open(UTF8ToString(url), '_blank', 'noopener');
});

// iOS asks the person before a page may read the motion sensors, and only from a gesture.
EM_JS(void, vindra_js_ask_for_motion_on_first_touch, (), {
  if (typeof DeviceMotionEvent === 'undefined' || typeof DeviceMotionEvent.requestPermission !== 'function') return;
  var ask = function() {
    // Removed before asking, so the question is put once, whatever the answer.
    document.removeEventListener('touchend', ask, true);
    // A refusal rejects the promise; the empty handler keeps that from surfacing as an unhandled
    // rejection.
    DeviceMotionEvent.requestPermission().catch(function() {});
  };
  document.addEventListener('touchend', ask, true);
});

WebTouchKind TouchKindOf(int type) {
  switch (type) {
    case EMSCRIPTEN_EVENT_TOUCHSTART: return WebTouchKind::Start;
    case EMSCRIPTEN_EVENT_TOUCHEND: return WebTouchKind::End;
    case EMSCRIPTEN_EVENT_TOUCHCANCEL: return WebTouchKind::Cancel;
    default: return WebTouchKind::Move;
  }
}

}  // namespace

// The constructor is private, so make_unique cannot reach it. When Initialize fails, the
// half-built object is destroyed here, which is why the destructor tests `_context`.
std::unique_ptr<WebCanvas> WebCanvas::Create() {
  std::unique_ptr<WebCanvas> canvas(new WebCanvas());
  if (!canvas->Initialize()) return nullptr;
  return canvas;
}

bool WebCanvas::Initialize() {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_TRUE;
  attributes.stencil = EM_FALSE;
  attributes.antialias = EM_FALSE;
  // The buffer's content is not kept once the browser has shown it, so a frame cannot build on the
  // pixels of the one before.
  attributes.preserveDrawingBuffer = EM_FALSE;
  _context = emscripten_webgl_create_context(kCanvas, &attributes);
  // Valid handles are positive; zero or less is Emscripten's error code, which the log line
  // reports.
  if (_context <= 0) {
    Debug::LogError("No window: this browser gives the page no WebGL 2 context (error " + std::to_string(_context) + ")");
    return false;
  }
  if (!MakeCurrent()) return false;
  // The result is dropped: the first size is announced by no Resize event and has to be read from
  // TargetSize.
  Fit();
  Listen();
  vindra_js_ask_for_motion_on_first_touch();
  return true;
}

// The callbacks hold a raw `this`, so they must go before the object does. The call removes every
// HTML5 listener registered through Emscripten in this module, not just the canvas's own.
WebCanvas::~WebCanvas() {
  emscripten_html5_remove_all_event_listeners();
  if (_context > 0) emscripten_webgl_destroy_context(_context);
}

void WebCanvas::Listen() {
  // Handled touches are not also turned into mouse events, scrolls or zooms by the browser.
  emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, &OnTouch);
  emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, &OnTouch);
  emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, &OnTouch);
  emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, &OnTouch);
  emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, &OnMouse);
  // A drag that leaves the canvas goes on, and ends wherever the button comes up.
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &OnMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &OnMouse);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &OnKey);
  emscripten_set_devicemotion_callback(this, EM_TRUE, &OnMotion);
}

bool WebCanvas::MakeCurrent() {
  if (emscripten_webgl_make_context_current(_context) == EMSCRIPTEN_RESULT_SUCCESS) return true;
  Debug::LogError("The canvas's WebGL context cannot be made current");
  return false;
}

// The origin is read on each call, even when the size is unchanged, because a canvas can move in
// the page without changing its box.
bool WebCanvas::Fit() {
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
  vindra_js_canvas_origin(&_cssOrigin.x, &_cssOrigin.y);
  const ivec2 css{std::max(1, int(std::lround(cssWidth))), std::max(1, int(std::lround(cssHeight)))};
  if (css == _cssSize) return false;
  _cssSize = css;
  // A ratio of 3 is capped to 2, so a 390 × 844 box gets a 780 × 1688 buffer.
  const double ratio = std::min(emscripten_get_device_pixel_ratio(), kMaxPixelRatio);
  // Scales the unrounded CSS size: a width of 100.5 at ratio 2 gives 201 pixels, where the rounded
  // 101 would give 202.
  Resize({std::max(1, int(std::lround(cssWidth * ratio))), std::max(1, int(std::lround(cssHeight * ratio)))});
  return true;
}

// Leaves `_cssSize` alone, so the next Fit does not undo a size set from outside until the box
// itself changes.
void WebCanvas::Resize(ivec2 size) {
  _size = size;
  emscripten_set_canvas_element_size(kCanvas, size.x, size.y);
}

// Appends to `out` without clearing it. The Resize goes in front, although the queued events were
// translated with the surface that held when they arrived.
void WebCanvas::PollEvents(std::vector<InputEvent>& out) {
  if (Fit()) {
    InputEvent resize;
    resize.kind = InputEvent::Kind::Resize;
    resize.size = _size;
    out.push_back(resize);
  }
  out.insert(out.end(), _queued.begin(), _queued.end());
  _queued.clear();
}

void WebCanvas::OpenUrl(const std::string& url) { vindra_js_open_in_new_tab(url.c_str()); }

int WebCanvas::OnTouch(int type, const EmscriptenTouchEvent* event, void* self) {
  auto& canvas = *static_cast<WebCanvas*>(self);
  std::vector<WebTouch> changed;
  // The list holds other active touches as well; only the points flagged as changed belong to this
  // event.
  for (int i = 0; i < event->numTouches; ++i) {
    const EmscriptenTouchPoint& t = event->touches[i];
    if (t.isChanged) changed.push_back({t.identifier, vec2(float(t.targetX), float(t.targetY))});
  }
  canvas._input.Touches(TouchKindOf(type), changed, canvas.Surface(), canvas._queued);
  return EM_TRUE;
}

int WebCanvas::OnMouse(int type, const EmscriptenMouseEvent* event, void* self) {
  auto& canvas = *static_cast<WebCanvas*>(self);
  // Window-wide events count from the page's corner, the canvas's own from the canvas's.
  const vec2 position = type == EMSCRIPTEN_EVENT_MOUSEDOWN
                            ? vec2(float(event->targetX), float(event->targetY))
                            : vec2(float(event->clientX), float(event->clientY)) - canvas._cssOrigin;
  if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
    canvas._input.MouseMove(position, canvas.Surface(), canvas._queued);
    return EM_FALSE;
  }
  canvas._input.MouseButton(type == EMSCRIPTEN_EVENT_MOUSEDOWN, event->button, position, canvas.Surface(), canvas._queued);
  // Only the press is consumed. Moves and releases are heard on the whole window, so the rest of
  // the page still gets them.
  return type == EMSCRIPTEN_EVENT_MOUSEDOWN;
}

int WebCanvas::OnKey(int, const EmscriptenKeyboardEvent* event, void* self) {
  auto& canvas = *static_cast<WebCanvas*>(self);
  // A held key counts as one press.
  if (event->repeat) return EM_FALSE;
  const size_t before = canvas._queued.size();
  canvas._input.KeyDown(event->key, canvas._queued);
  // A key is consumed only when the translator made an event of it, so the browser keeps its other
  // keys and shortcuts.
  return canvas._queued.size() != before;
}

int WebCanvas::OnMotion(int, const EmscriptenDeviceMotionEvent* event, void* self) {
  // Without this field the reading means nothing, so no motion event is queued.
  if (!(event->supportedFields & EMSCRIPTEN_DEVICE_MOTION_EVENT_SUPPORTS_ACCELERATION_INCLUDING_GRAVITY)) return EM_FALSE;
  auto& canvas = *static_cast<WebCanvas*>(self);
  const vec3 g(float(event->accelerationIncludingGravityX), float(event->accelerationIncludingGravityY),
               float(event->accelerationIncludingGravityZ));
  canvas._input.Motion(g, canvas._queued);
  return EM_FALSE;
}

}  // namespace vindra
