// A back-end with no device for headless runs: voice state kept exactly on simulated time, and
// every play request recorded for tests and dumps.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/VoiceTable.h"

namespace vindra {

struct PlayRecord {
  std::string clip;
  double time = 0;  // as given by the caller
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool muted = false;
};

class RecordingAudioBackend final : public AudioBackend {
 public:
  // Requests beyond this many drop the oldest, so a long silent run stays small.
  static constexpr size_t kMaxRecords = 100000;

  VoiceHandle Play(std::shared_ptr<const AudioClip> clip, const PlaySettings& settings) override;
  void Pause(VoiceHandle voice) override;
  void Resume(VoiceHandle voice) override;
  void Stop(VoiceHandle voice) override;
  void SetMuted(VoiceHandle voice, bool muted) override;
  void SetVolume(VoiceHandle voice, float volume) override;
  void SetPitch(VoiceHandle voice, float pitch) override;
  VoiceState GetState(VoiceHandle voice) const override;
  double GetPosition(VoiceHandle voice) const override;
  void SetListenerVolume(float volume) override { _listenerVolume = ClampVolume(volume); }
  float GetListenerVolume() const override { return _listenerVolume; }
  // Playing voices move on by `seconds` × pitch; one-shots that reach their end are finished.
  void Advance(double seconds) override;
  std::string Name() const override { return "recording"; }

  // Every play request, oldest first, with volume and pitch as clamped for playing.
  const std::deque<PlayRecord>& Requests() const { return _requests; }
  void ClearRequests() { _requests.clear(); }
  // Voices that have not finished yet.
  size_t VoiceCount() const { return _voices.Size(); }

 private:
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    PlaySettings settings;
    bool paused = false;
    double position = 0;  // seconds into the clip
  };

  void Record(const AudioClip& clip, const PlaySettings& settings);

  VoiceTable<Voice> _voices;
  std::deque<PlayRecord> _requests;
  float _listenerVolume = 1;
};

}  // namespace vindra
