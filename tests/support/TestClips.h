// Clips made on the spot for tests of players (sources, back-ends, the shell's effects), which
// need a clip of some length and no sound library.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace vindra::test {

// A steady, quiet clip of `seconds` named `name`.
inline std::shared_ptr<const AudioClip> ClipOfSeconds(std::string name, double seconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->samples.assign(size_t(seconds * clip->sampleRate), 0.1f);
  return clip;
}

}  // namespace vindra::test
