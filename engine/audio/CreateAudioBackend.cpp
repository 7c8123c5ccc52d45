// Chooses the back-end: the output device when one opens, silence otherwise.
#include "engine/audio/AudioBackend.h"
#include "engine/audio/OpenAlBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Log.h"

namespace vindra {

std::unique_ptr<AudioBackend> CreateAudioBackend(const std::string& deviceName) {
  if (std::unique_ptr<OpenAlBackend> device = OpenAlBackend::Open(deviceName)) return device;
  Debug::LogWarning("Audio: no output device could be opened; running without sound.");
  return std::make_unique<RecordingAudioBackend>();
}

}  // namespace vindra
