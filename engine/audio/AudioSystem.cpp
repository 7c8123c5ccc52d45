// Playing, advancing and recording sounds.
#include "engine/audio/AudioSystem.h"

#include <nlohmann/json.hpp>

namespace vindra {

// Forwards play requests to the back-end it owns and keeps a record of each for the dump. The
// listener functions find the running system on each call: without one, reading gives full volume
// and setting does nothing.
AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : _backend(std::move(backend)) {}

AudioSystem* AudioSystem::Find() { return Engine::FindSystem<AudioSystem>(); }

VoiceHandle AudioSystem::Play(const std::shared_ptr<const AudioClip>& clip, const PlaySettings& settings) {
  if (!clip) return {};
  PlaySettings s = settings;
  // Overwrites any time the caller set, so the record and the back-end carry the same stamp.
  s.time = Time::NowPrecise();
  _records.push_back({clip->name, s.time, s.volume, s.pitch, s.loop, s.muted});
  return _backend->Play(clip, s);
}

void AudioSystem::LateFrame() { _backend->Advance(Time::UnscaledDeltaTime()); }

void AudioSystem::DescribeDump(nlohmann::ordered_json& dump) const {
  auto& sounds = dump["sounds"];
  for (const SoundRecord& r : _records)
    sounds.push_back({{"clip", r.clip}, {"time", r.time}, {"volume", r.volume}, {"pitch", r.pitch},
                      {"loop", r.loop}, {"muted", r.muted}});
  // Added only after the loop: ordered_json keeps its members in a vector, so a new key may move
  // the array that `sounds` refers to.
  dump["listenerVolume"] = _backend->GetListenerVolume();
}

float AudioListener::Volume() {
  AudioSystem* audio = AudioSystem::Find();
  return audio ? audio->Backend().GetListenerVolume() : 1.0f;
}

void AudioListener::SetVolume(float volume) {
  if (AudioSystem* audio = AudioSystem::Find()) audio->Backend().SetListenerVolume(volume);
}

}  // namespace vindra
