// AudioSource voices on the engine's audio back-end.
#include "engine/audio/AudioSource.h"

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSystem.h"

namespace vindra {

// Plays one main voice and overlapping one-shots through the audio back-end, which is looked up on
// each call; without an audio system nothing sounds. Volume, pitch, loop and mute are held here
// and passed on when a voice starts, and the volume, pitch and mute setters also update the
// running main voice. Disabling stops all of them and forgets the handles.
AudioBackend* AudioSource::Backend() const {
  AudioSystem* audio = AudioSystem::Find();
  return audio ? &audio->Backend() : nullptr;
}

void AudioSource::Play() {
  AudioSystem* audio = AudioSystem::Find();
  if (!audio || !clip) return;
  // Stopping the old voice first makes a second Play restart the clip; otherwise the old voice
  // would sound on with no handle left to stop it.
  audio->Backend().Stop(_main);
  _main = audio->Play(clip, {_volume, _pitch, _loop, _mute});
  _paused = false;
}

void AudioSource::Stop() {
  if (AudioBackend* b = Backend()) b->Stop(_main);
  _main = {};
  _paused = false;
}

void AudioSource::Pause() {
  if (AudioBackend* b = Backend(); b && IsPlaying()) {
    b->Pause(_main);
    _paused = true;
  }
}

void AudioSource::UnPause() {
  // _paused is set only when Pause catches a playing voice, so UnPause without such a pause does
  // nothing.
  if (AudioBackend* b = Backend(); b && _paused) {
    b->Resume(_main);
    _paused = false;
  }
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale) {
  AudioSystem* audio = AudioSystem::Find();
  if (!audio || !oneShot) return;
  // Finished handles are dropped at each new one-shot, so the list does not grow with every sound
  // ever played.
  std::erase_if(_oneShots, [&](VoiceHandle v) { return audio->Backend().GetState(v) == VoiceState::Finished; });
  // With _volume 0.5 and volumeScale 0.5 the voice starts at 0.25. That product is fixed at the
  // start, as SetVolume later reaches only the main voice.
  _oneShots.push_back(audio->Play(oneShot, {_volume * volumeScale, _pitch, false, _mute}));
}

bool AudioSource::IsPlaying() const {
  AudioBackend* b = Backend();
  return b && b->GetState(_main) == VoiceState::Playing;
}

bool AudioSource::IsPaused() const {
  AudioBackend* b = Backend();
  return b && b->GetState(_main) == VoiceState::Paused;
}

void AudioSource::SetVolume(float volume) {
  _volume = std::clamp(volume, 0.0f, 1.0f);
  if (AudioBackend* b = Backend()) b->SetVolume(_main, _volume);
}

void AudioSource::SetPitch(float pitch) {
  _pitch = pitch;
  if (AudioBackend* b = Backend()) b->SetPitch(_main, _pitch);
}

void AudioSource::SetMute(bool mute) {
  _mute = mute;
  AudioBackend* b = Backend();
  if (!b) return;
  b->SetMuted(_main, mute);
  // Running one-shots follow a mute, unlike a change of volume or pitch.
  for (VoiceHandle v : _oneShots) b->SetMuted(v, mute);
}

void AudioSource::ForEachVoice(void (AudioBackend::*op)(VoiceHandle)) {
  AudioBackend* b = Backend();
  if (!b) return;
  (b->*op)(_main);
  for (VoiceHandle v : _oneShots) (b->*op)(v);
}

void AudioSource::OnEnable() {
  if (playOnAwake && !IsPlaying()) Play();
}

void AudioSource::OnDisable() {
  ForEachVoice(&AudioBackend::Stop);
  _main = {};
  _oneShots.clear();
  _paused = false;
}

void AudioSource::DescribeFields(FieldWriter& w) const {
  w("clip", clip);
  w.Property("volume", _volume, &AudioSource::SetVolume);
  w.Property("pitch", _pitch, &AudioSource::SetPitch);
  w.Property("loop", _loop, &AudioSource::SetLoop);
  w.Property("mute", _mute, &AudioSource::SetMute);
  w("playOnAwake", playOnAwake);
  w.State("_paused", _paused);
}

void AudioSource::DescribeObject(nlohmann::ordered_json& entry) const {
  // Appended to an array, so several sources described into the same entry each keep their own
  // element.
  entry["audio"].push_back({{"clip", clip ? clip->name : ""},
                            {"playing", IsPlaying()},
                            {"paused", IsPaused()},
                            {"muted", _mute},
                            {"volume", _volume},
                            {"pitch", _pitch},
                            {"loop", _loop}});
}

}  // namespace vindra
