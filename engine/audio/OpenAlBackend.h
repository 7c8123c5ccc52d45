// Playback through OpenAL Soft: the output device, a pool of sources, one buffer per clip.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/VoiceTable.h"

namespace vindra {

// Main thread only, and one at a time: OpenAL's current context is process-wide.
class OpenAlBackend final : public AudioBackend {
 public:
  // Voices that can sound at once; beyond that the oldest one-shot is cut off.
  static constexpr int kMaxVoices = 32;

  // Opens the named device (empty: the system default); null when none can be opened.
  static std::unique_ptr<OpenAlBackend> Open(const std::string& deviceName = {});
  ~OpenAlBackend() override;
  OpenAlBackend(const OpenAlBackend&) = delete;
  OpenAlBackend& operator=(const OpenAlBackend&) = delete;

  VoiceHandle Play(std::shared_ptr<const AudioClip> clip, const PlaySettings& settings) override;
  void Pause(VoiceHandle voice) override;
  void Resume(VoiceHandle voice) override;
  void Stop(VoiceHandle voice) override;
  void SetMuted(VoiceHandle voice, bool muted) override;
  void SetVolume(VoiceHandle voice, float volume) override;
  void SetPitch(VoiceHandle voice, float pitch) override;
  VoiceState GetState(VoiceHandle voice) const override;
  double GetPosition(VoiceHandle voice) const override;
  void SetListenerVolume(float volume) override;
  float GetListenerVolume() const override { return _listenerVolume; }
  void Advance(double seconds) override;
  std::string Name() const override { return "openal"; }

  // Voices holding a source (finished ones count until reclaimed by Advance or Play).
  size_t VoiceCount() const { return _voices.Size(); }

 private:
  struct Device;  // the OpenAL device and context, kept out of this header
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    PlaySettings settings;
    unsigned source = 0;
    bool paused = false;
  };
  struct Buffer {
    std::shared_ptr<const AudioClip> clip;  // keeps the key's address from being reused
    unsigned name = 0;
  };

  explicit OpenAlBackend(std::unique_ptr<Device> device);
  unsigned BufferFor(const std::shared_ptr<const AudioClip>& clip);
  bool TakeSource(unsigned& source);
  bool HasStopped(const Voice& voice) const;
  void Release(Voice& voice);
  void ReclaimFinished();
  void ApplyGain(const Voice& voice) const;

  std::unique_ptr<Device> _device;
  std::vector<unsigned> _freeSources;
  std::unordered_map<const AudioClip*, Buffer> _buffers;
  VoiceTable<Voice> _voices;
  float _listenerVolume = 1;
};

}  // namespace vindra
