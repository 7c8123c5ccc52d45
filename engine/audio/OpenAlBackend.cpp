// OpenAL Soft playback: sources are pooled, clips are uploaded once as 16-bit buffers.
#include "engine/audio/OpenAlBackend.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>

#include "engine/core/Log.h"

namespace vindra {

// Plays clips through one OpenAL context, with a pool of sources made at opening and a cached
// 16-bit buffer per clip. Play finds or uploads the buffer, takes a source, sets it up and starts
// it; the other calls reach that voice through the returned handle. A source is either in
// _freeSources or held by one voice, and Release moves it back, so its caller must also drop the
// voice. Advance reclaims voices that ended by themselves. Teardown goes from voices to buffers,
// then sources, context and device.
struct OpenAlBackend::Device {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  std::vector<ALuint> sources;

  // Sources belong to the context, so they are deleted while it is still current; it must then
  // stop being current before it is destroyed, and the device closes last. The checks let a
  // half-opened Device clean up after a failure in Open.
  ~Device() {
    if (!sources.empty()) alDeleteSources(ALsizei(sources.size()), sources.data());
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    if (device) alcCloseDevice(device);
  }
};

namespace {

std::vector<int16_t> ToPcm16(const std::vector<float>& samples) {
  std::vector<int16_t> pcm(samples.size());
  // Clamping comes first, as a louder sample would overflow 16 bits: 1.5 becomes 32767, 0.5
  // becomes 16384 and -1 becomes -32767.
  std::transform(samples.begin(), samples.end(), pcm.begin(),
                 [](float s) { return int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)); });
  return pcm;
}

// As many sources as the device gives, up to `count`; each plays unpositioned (a 2D sound).
std::vector<ALuint> CreateSources(int count) {
  std::vector<ALuint> sources;
  for (int i = 0; i < count; ++i) {
    ALuint source = 0;
    alGenSources(1, &source);
    // Running out of sources is no failure here: the pool is simply smaller, and Open gives up
    // only when it is empty.
    if (alGetError() != AL_NO_ERROR) break;
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0, 0, 0);
    sources.push_back(source);
  }
  return sources;
}

}  // namespace

std::unique_ptr<OpenAlBackend> OpenAlBackend::Open(const std::string& deviceName) {
  assert(!alcGetCurrentContext() && "only one OpenAlBackend at a time: destroy the other first");
  auto device = std::make_unique<Device>();
  device->device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
  if (!device->device) return nullptr;
  device->context = alcCreateContext(device->device, nullptr);
  if (!device->context || !alcMakeContextCurrent(device->context)) return nullptr;
  // Switches off distance attenuation, so gain comes from the voice and listener volumes alone.
  alDistanceModel(AL_NONE);
  device->sources = CreateSources(kMaxVoices);
  if (device->sources.empty()) return nullptr;
  return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(std::move(device)));
}

OpenAlBackend::OpenAlBackend(std::unique_ptr<Device> device)
    : _device(std::move(device)), _freeSources(_device->sources.begin(), _device->sources.end()) {}

OpenAlBackend::~OpenAlBackend() {
  // Voices go first because OpenAL refuses to delete a buffer that is still attached to a source.
  _voices.ForEach([this](VoiceHandle, Voice& voice) { Release(voice); });
  for (auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer.name);
}

VoiceHandle OpenAlBackend::Play(std::shared_ptr<const AudioClip> clip, const PlaySettings& settings) {
  assert(clip && "Play needs a clip: use Clips::Get, which never returns null");
  if (clip->FrameCount() == 0) return {};
  const unsigned buffer = BufferFor(clip);
  unsigned source = 0;
  // The buffer is checked before a source is taken, so a clip that failed to upload never cuts off
  // another voice.
  if (!buffer || !TakeSource(source)) return {};
  Voice voice{std::move(clip), Clamped(settings), source};
  alSourcei(source, AL_BUFFER, ALint(buffer));
  alSourcei(source, AL_LOOPING, voice.settings.loop ? AL_TRUE : AL_FALSE);
  alSourcef(source, AL_PITCH, voice.settings.pitch);
  ApplyGain(voice);
  alSourcePlay(source);
  return _voices.Add(std::move(voice));
}

unsigned OpenAlBackend::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
  // Keyed by the clip's address, not its name: two clip objects of the same name get a buffer
  // each.
  if (auto found = _buffers.find(clip.get()); found != _buffers.end()) return found->second.name;
  assert((clip->channels == 1 || clip->channels == 2) && "clips are mono or stereo");
  const std::vector<int16_t> pcm = ToPcm16(clip->samples);
  ALuint name = 0;
  alGenBuffers(1, &name);
  alBufferData(name, clip->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
               ALsizei(pcm.size() * sizeof(int16_t)), clip->sampleRate);
  if (alGetError() != AL_NO_ERROR) {
    Debug::LogError("Audio: could not upload clip \"" + clip->name + "\"; it stays silent.");
    alDeleteBuffers(1, &name);
    // Nothing is cached on failure, so the next Play of this clip tries the upload again.
    return 0;
  }
  _buffers.emplace(clip.get(), Buffer{clip, name});
  return name;
}

// Tries the cheapest way first: a free source, then those of finished voices, then one taken from
// a one-shot. When loops hold every source it returns false and Play gives back an empty handle.
bool OpenAlBackend::TakeSource(unsigned& source) {
  if (_freeSources.empty()) ReclaimFinished();
  if (_freeSources.empty()) {
    bool stolen = false;  // the oldest one-shot gives way; loops are never cut
    _voices.RemoveIf([&](VoiceHandle, Voice& voice) {
      // Once one voice has been taken, the rest are kept: a single source is enough.
      if (stolen || voice.settings.loop) return false;
      Release(voice);
      return stolen = true;
    });
  }
  if (_freeSources.empty()) return false;
  source = _freeSources.back();
  _freeSources.pop_back();
  return true;
}

bool OpenAlBackend::HasStopped(const Voice& voice) const {
  ALint state = AL_STOPPED;  // a failed query counts as stopped, so the voice is reclaimed
  alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
  // A paused source is not AL_PLAYING either, so the flag is what keeps paused voices from being
  // reclaimed.
  return !voice.paused && state != AL_PLAYING;
}

void OpenAlBackend::Release(Voice& voice) {
  alSourceStop(voice.source);
  // Detaches the buffer, so that an idle source does not keep it in use.
  alSourcei(voice.source, AL_BUFFER, 0);
  _freeSources.push_back(voice.source);
}

void OpenAlBackend::ReclaimFinished() {
  _voices.RemoveIf([this](VoiceHandle, Voice& voice) {
    if (!HasStopped(voice)) return false;
    Release(voice);
    return true;
  });
}

void OpenAlBackend::ApplyGain(const Voice& voice) const {
  // Muting changes only the gain: the voice keeps running, and its stored volume returns on
  // unmuting.
  alSourcef(voice.source, AL_GAIN, voice.settings.muted ? 0.0f : voice.settings.volume);
}

void OpenAlBackend::Pause(VoiceHandle handle) {
  Voice* voice = _voices.Find(handle);
  // A voice that has already ended must not be marked paused: HasStopped would then never report
  // it, and it would keep its source.
  if (!voice || voice->paused || HasStopped(*voice)) return;
  alSourcePause(voice->source);
  voice->paused = true;
}

void OpenAlBackend::Resume(VoiceHandle handle) {
  Voice* voice = _voices.Find(handle);
  if (!voice || !voice->paused) return;
  // On a paused source this continues from where it stopped, not from the start.
  alSourcePlay(voice->source);
  voice->paused = false;
}

void OpenAlBackend::Stop(VoiceHandle handle) {
  if (Voice* voice = _voices.Find(handle)) {
    // Release needs the voice's source, so it runs before the table entry goes.
    Release(*voice);
    _voices.Remove(handle);
  }
}

void OpenAlBackend::SetMuted(VoiceHandle handle, bool muted) {
  if (Voice* voice = _voices.Find(handle)) {
    voice->settings.muted = muted;
    ApplyGain(*voice);
  }
}

void OpenAlBackend::SetVolume(VoiceHandle handle, float volume) {
  if (Voice* voice = _voices.Find(handle)) {
    voice->settings.volume = ClampVolume(volume);
    ApplyGain(*voice);
  }
}

void OpenAlBackend::SetPitch(VoiceHandle handle, float pitch) {
  if (Voice* voice = _voices.Find(handle)) {
    voice->settings.pitch = ClampPitch(pitch);
    alSourcef(voice->source, AL_PITCH, voice->settings.pitch);
  }
}

VoiceState OpenAlBackend::GetState(VoiceHandle handle) const {
  const Voice* voice = _voices.Find(handle);
  // A voice can end between two Advance calls; asking the source reports it as finished before it
  // is reclaimed.
  if (!voice || HasStopped(*voice)) return VoiceState::Finished;
  return voice->paused ? VoiceState::Paused : VoiceState::Playing;
}

double OpenAlBackend::GetPosition(VoiceHandle handle) const {
  const Voice* voice = _voices.Find(handle);
  if (!voice || HasStopped(*voice)) return 0.0;
  ALfloat seconds = 0;
  alGetSourcef(voice->source, AL_SEC_OFFSET, &seconds);
  return seconds;
}

void OpenAlBackend::SetListenerVolume(float volume) {
  _listenerVolume = ClampVolume(volume);
  alListenerf(AL_GAIN, _listenerVolume);
}

// The device plays in its own time, so the frame time is not needed.
void OpenAlBackend::Advance(double) { ReclaimFinished(); }

}  // namespace vindra
