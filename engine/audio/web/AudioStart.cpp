// Resuming emscripten's OpenAL contexts (Web Audio) on the first gesture. Touchend, not
// touchstart: phone browsers let a page start audio only from the end of a tap.
#include "engine/audio/web/AudioStart.h"

#include <emscripten/emscripten.h>

#include <cstdlib>

namespace vindra {

namespace {

EM_JS(void, vindra_js_start_audio_on_first_touch, (), {
  var events = ['touchend', 'mouseup', 'keydown'];
  var start = function() {
    var running = true;
    for (var id in AL.contexts) {
      var audio = AL.contexts[id].audioCtx;
      if (audio.state !== 'running') {
        audio.resume();
        running = false;
      }
    }
    if (running) events.forEach(function(e) { document.removeEventListener(e, start, true); });
  };
  events.forEach(function(e) { document.addEventListener(e, start, true); });
});

EM_JS(const char*, vindra_js_audio_state, (), {
  var state = 'none';
  for (var id in AL.contexts) state = AL.contexts[id].audioCtx.state;
  var size = lengthBytesUTF8(state) + 1;
  var text = _malloc(size);
  stringToUTF8(state, text, size);
  return text;
});

}  // namespace

void StartAudioOnFirstTouch() { vindra_js_start_audio_on_first_touch(); }

std::string AudioState() {
  char* text = const_cast<char*>(vindra_js_audio_state());
  std::string state = text;
  std::free(text);
  return state;
}

}  // namespace vindra
