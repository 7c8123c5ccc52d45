// A sound held in memory: float samples at a fixed rate, shared immutably between players.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vindra {

struct AudioClip {
  static constexpr int kSampleRate = 44100;

  std::string name;
  int sampleRate = kSampleRate;
  int channels = 1;            // interleaved when 2
  bool loop = false;           // designed to repeat seamlessly: the last sample flows into the first
  std::vector<float> samples;  // each in -1..1

  size_t FrameCount() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
  double LengthSeconds() const { return sampleRate > 0 ? double(FrameCount()) / sampleRate : 0.0; }
};

}  // namespace vindra
