// The playback interface: voices addressed by small handles, and a listener volume over all of them.
// Device handling (OpenAL here, others later) stays behind it; nothing above sees a library type.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace vindra {

struct VoiceHandle {
  uint32_t id = 0;  // 0: no voice; ids are never reused within a back-end
  explicit operator bool() const { return id != 0; }
  bool operator==(const VoiceHandle&) const = default;
};

struct PlaySettings {
  float volume = 1;    // 0..1
  float pitch = 1;     // playback-rate factor, kMinPitch..kMaxPitch; 2 is an octave up and twice as fast
  bool loop = false;   // loops never finish on their own
  bool muted = false;  // a muted voice keeps playing silently, so unmuting carries on in place
  double time = 0;     // the caller's clock in seconds at the request; kept in recordings only
};

// Finished also stands for stopped voices and for handles the back-end no longer knows.
enum class VoiceState { Playing, Paused, Finished };

class AudioBackend {
 public:
  static constexpr float kMinPitch = 0.05f;
  static constexpr float kMaxPitch = 4.0f;

  virtual ~AudioBackend() = default;

  // Starts a voice; the back-end keeps the clip alive as long as it needs it. An empty clip plays
  // nothing and gives an empty handle. Out-of-range volume and pitch are clamped.
  virtual VoiceHandle Play(std::shared_ptr<const AudioClip> clip, const PlaySettings& settings) = 0;
  // These do nothing for a finished or unknown voice.
  virtual void Pause(VoiceHandle voice) = 0;
  virtual void Resume(VoiceHandle voice) = 0;
  virtual void Stop(VoiceHandle voice) = 0;
  virtual void SetMuted(VoiceHandle voice, bool muted) = 0;
  virtual void SetVolume(VoiceHandle voice, float volume) = 0;
  virtual void SetPitch(VoiceHandle voice, float pitch) = 0;

  virtual VoiceState GetState(VoiceHandle voice) const = 0;
  // Seconds into the clip (not scaled by pitch); 0 once finished.
  virtual double GetPosition(VoiceHandle voice) const = 0;

  // Scales every voice, 0..1; it does not pause anything.
  virtual void SetListenerVolume(float volume) = 0;
  virtual float GetListenerVolume() const = 0;

  // Called once per frame with the unscaled frame time: simulated voices move on by it, and
  // device voices that have finished are reclaimed.
  virtual void Advance(double seconds) = 0;
  virtual std::string Name() const = 0;

 protected:
  static float ClampVolume(float volume) { return std::clamp(volume, 0.0f, 1.0f); }
  static float ClampPitch(float pitch) { return std::clamp(pitch, kMinPitch, kMaxPitch); }
  static PlaySettings Clamped(PlaySettings settings) {
    settings.volume = ClampVolume(settings.volume);
    settings.pitch = ClampPitch(settings.pitch);
    return settings;
  }
};

// The device back-end on the named output device (empty: the system default). When no device
// opens, a silent recording back-end instead, with one log line saying so: the app runs on.
std::unique_ptr<AudioBackend> CreateAudioBackend(const std::string& deviceName = {});

}  // namespace vindra
