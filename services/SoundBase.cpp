// Gated one-shot effects.
#include "services/SoundBase.h"

#include "data/GameSettingMgr.h"

namespace vindra {

// Drops the effect, without queueing it, unless settings exist, sound is on and an audio source is
// set.
void SoundBase::Play_Audio_Effect(const std::shared_ptr<const AudioClip>& audioClip) {
  GameSettingMgr* settings = GameSettingMgr::Instance();
  if (!settings || !settings->IsSoundOn() || !m_audioSource) return;
  m_audioSource->PlayOneShot(audioClip);
}

}  // namespace vindra
