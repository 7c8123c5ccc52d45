// navigator.vibrate with the pattern of each haptic kind.
#include "engine/haptics/web/WebVibration.h"

#include <emscripten/emscripten.h>

#include "engine/haptics/VibrationPatterns.h"

namespace vindra {

namespace {
// Hands a kind's pattern to the browser's navigator.vibrate, where it exists. HEAP32 is indexed in
// 4-byte ints, hence the shifted address, and the values are copied out of the heap before the
// call.
EM_JS(void, vindra_js_vibrate, (const int* pattern, int count), {
  if (typeof navigator.vibrate !== 'function') return;
  navigator.vibrate(Array.from(HEAP32.subarray(pattern >> 2, (pattern >> 2) + count)));
});
}  // namespace

void VibrateInBrowser(HapticKind kind) {
  const std::vector<int> pattern = VibrationPattern(kind);
  // An empty pattern is not sent, because navigator.vibrate would take it as a request to stop a
  // running vibration.
  if (!pattern.empty()) vindra_js_vibrate(pattern.data(), static_cast<int>(pattern.size()));
}

}  // namespace vindra
