// Browsers keep a page's audio suspended until the person touches it; this starts it then.
#pragma once

#include <string>

namespace vindra {

// From now on, the first touch, click or key starts every OpenAL context's audio.
void StartAudioOnFirstTouch();
// "running" once started, "suspended" before; "none" without an audio context.
std::string AudioState();

}  // namespace vindra
