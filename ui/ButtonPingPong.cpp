// The decorative button's press.
#include "ui/ButtonPingPong.h"

#include "data/GameSettingMgr.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Animator.h"

namespace vindra {

// Answers the button's messages: a press plays the clip once and triggers the animation, each
// skipped on its own if its component is missing; without a settings object the press is silent.
void ButtonPingPong::Action() {
  GameSettingMgr* settings = GameSettingMgr::Instance();
  if (settings && settings->IsSoundOn() && audioSource) audioSource->PlayOneShot(audioClip);
  if (animator) animator->SetTrigger("pingpong");
}

const MessageTable* ButtonPingPong::Messages() const {
  // Built on the first call and shared by every instance, since it holds member pointers and no
  // object state.
  static const MessageTable table =
      MessageTable().On("Action", &ButtonPingPong::Action).On("DeAction", &ButtonPingPong::DeAction);
  return &table;
}

void ButtonPingPong::DescribeFields(FieldWriter& w) const {
  w.Show("audioClip", audioClip ? audioClip->name : std::string());
  w("audioSource", audioSource);
  w("animator", animator);
}

}  // namespace vindra
