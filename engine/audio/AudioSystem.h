// The engine's sound service: owns the playback back-end, advances it every frame and records
// every play for the dump's "sounds".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"

namespace vindra {

struct SoundRecord {
  std::string clip;
  double time = 0;  // scaled app time of the request
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool muted = false;
};

class AudioSystem : public EngineSystem {
 public:
  explicit AudioSystem(std::unique_ptr<AudioBackend> backend);

  // Null-safe access for components: the running engine's system, or none.
  static AudioSystem* Find();

  VoiceHandle Play(const std::shared_ptr<const AudioClip>& clip, const PlaySettings& settings);
  AudioBackend& Backend() { return *_backend; }
  const std::vector<SoundRecord>& Records() const { return _records; }

  void LateFrame() override;
  void DescribeDump(nlohmann::ordered_json& dump) const override;

 private:
  std::unique_ptr<AudioBackend> _backend;
  std::vector<SoundRecord> _records;
};

// The global listener volume, 0..1, over every voice.
class AudioListener {
 public:
  static float Volume();
  static void SetVolume(float volume);
};

}  // namespace vindra
