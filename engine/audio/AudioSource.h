// A sound player on a scene object: one main voice (Play, loops) plus any number of one-shots.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

namespace vindra {

class AudioSource : public Component {
 public:
  std::shared_ptr<const AudioClip> clip;
  bool playOnAwake = false;

  // Plays `clip` on the main voice from the start (a playing one restarts).
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // A fire-and-forget voice at this source's volume × `volumeScale`, pitch and mute.
  void PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale = 1.0f);
  bool IsPlaying() const;
  bool IsPaused() const;

  float Volume() const { return _volume; }
  void SetVolume(float volume);
  float Pitch() const { return _pitch; }
  void SetPitch(float pitch);
  bool Loop() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }
  bool Mute() const { return _mute; }
  // Mutes or unmutes every voice of this source, the playing ones too.
  void SetMute(bool mute);

  void OnEnable() override;
  void OnDisable() override;
  void DescribeFields(FieldWriter& w) const override;
  void DescribeObject(nlohmann::ordered_json& entry) const override;
  Component* AddCopyTo(GameObject& to) const override { return to.AddComponent<AudioSource>(); }

 private:
  AudioBackend* Backend() const;
  void ForEachVoice(void (AudioBackend::*op)(VoiceHandle));

  VoiceHandle _main;
  std::vector<VoiceHandle> _oneShots;
  float _volume = 1;
  float _pitch = 1;
  bool _loop = false;
  bool _mute = false;
  bool _paused = false;
};

}  // namespace vindra
