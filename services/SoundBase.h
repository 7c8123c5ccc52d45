// The shared player of short one-off sound effects, silent while sound is off.
#pragma once

#include <memory>

#include "core/SceneSingleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace vindra {

class SoundBase : public SceneSingleton<SoundBase> {
 public:
  Ref<AudioSource> m_audioSource;  // configured

  // Plays `audioClip` once, overlapping whatever still sounds, when sound is on; an effect skipped
  // while sound is off is not played later.
  void Play_Audio_Effect(const std::shared_ptr<const AudioClip>& audioClip);

  void DescribeFields(FieldWriter& w) const override { w("m_audioSource", m_audioSource); }
};

}  // namespace vindra
