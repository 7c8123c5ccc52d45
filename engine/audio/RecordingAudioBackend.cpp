// Simulated voices on explicit time, and the record of play requests.
#include "engine/audio/RecordingAudioBackend.h"

#include <cassert>
#include <cmath>

namespace vindra {
namespace {

// Frame times do not sum exactly (30 × 1/60 falls short of 0.5): this close to the end is the end.
constexpr double kEndTolerance = 1e-9;

}  // namespace

// Records the request before looking at the clip's length, so a clip without frames appears in the
// record too, though it gets no voice. Record must also run before the clip is moved into the
// voice.
VoiceHandle RecordingAudioBackend::Play(std::shared_ptr<const AudioClip> clip, const PlaySettings& settings) {
  assert(clip && "Play needs a clip: use Clips::Get, which never returns null");
  const PlaySettings clamped = Clamped(settings);
  Record(*clip, clamped);
  if (clip->FrameCount() == 0) return {};
  return _voices.Add({std::move(clip), clamped});
}

void RecordingAudioBackend::Record(const AudioClip& clip, const PlaySettings& settings) {
  _requests.push_back({clip.name, settings.time, settings.volume, settings.pitch, settings.loop, settings.muted});
  // At most one entry is added per call, so dropping one is enough to hold the limit.
  if (_requests.size() > kMaxRecords) _requests.pop_front();
}

void RecordingAudioBackend::Pause(VoiceHandle voice) {
  if (Voice* v = _voices.Find(voice)) v->paused = true;
}

void RecordingAudioBackend::Resume(VoiceHandle voice) {
  if (Voice* v = _voices.Find(voice)) v->paused = false;
}

void RecordingAudioBackend::Stop(VoiceHandle voice) { _voices.Remove(voice); }

void RecordingAudioBackend::SetMuted(VoiceHandle voice, bool muted) {
  if (Voice* v = _voices.Find(voice)) v->settings.muted = muted;
}

void RecordingAudioBackend::SetVolume(VoiceHandle voice, float volume) {
  if (Voice* v = _voices.Find(voice)) v->settings.volume = ClampVolume(volume);
}

void RecordingAudioBackend::SetPitch(VoiceHandle voice, float pitch) {
  if (Voice* v = _voices.Find(voice)) v->settings.pitch = ClampPitch(pitch);
}

VoiceState RecordingAudioBackend::GetState(VoiceHandle voice) const {
  const Voice* v = _voices.Find(voice);
  // Finished and stopped voices leave the table, so a handle that is not found means finished.
  if (!v) return VoiceState::Finished;
  return v->paused ? VoiceState::Paused : VoiceState::Playing;
}

double RecordingAudioBackend::GetPosition(VoiceHandle voice) const {
  const Voice* v = _voices.Find(voice);
  return v ? v->position : 0.0;
}

// Moves each voice that is not paused by the frame time × pitch: 0.1 s at pitch 2 moves it 0.2 s
// into the clip. Returning true removes a one-shot that has reached its end.
void RecordingAudioBackend::Advance(double seconds) {
  assert(seconds >= 0 && "Advance takes the frame time, which is never negative");
  _voices.RemoveIf([seconds](VoiceHandle, Voice& v) {
    if (v.paused) return false;
    const double length = v.clip->LengthSeconds();
    v.position += seconds * v.settings.pitch;
    if (v.settings.loop) {
      // Keeps the overshoot, so loops stay in time: in a 1 s clip, 0.9 + 0.2 gives 0.1, not 0. The
      // length is not zero, because Play gives empty clips no voice.
      v.position = std::fmod(v.position, length);
      return false;
    }
    return v.position >= length - kEndTolerance;
  });
}

}  // namespace vindra
