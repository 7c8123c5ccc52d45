// Fading the pill in and out.
#include "toys/Game_50/GameNotice.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace vindra {

void GameNotice::Show(const std::string& text) {
  if (!group || !label) return;
  label->text = text;
  // A fade-out still waiting from the last message would hide this one early. Undisturbed, a
  // message lasts 0.25 + 1.4 + 0.25 = 1.9 s.
  Tweens::Kill(group);
  Tweens::DOFade(*group, 1, kFadeSeconds).OnComplete([this] {
    Tweens::DOFade(*group, 0, kFadeSeconds).SetDelay(kShownSeconds);
  });
}

void GameNotice::DescribeFields(FieldWriter& w) const {
  w("group", group);
  w("label", label);
}

}  // namespace vindra
