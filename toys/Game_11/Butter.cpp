// The pat's spread and its reset.
#include "toys/Game_11/Butter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "toys/Game_11/ButterController.h"
#include "toys/Kit/ToyShell.h"

namespace vindra::game11 {

namespace {

// One of `pictures` at random; an empty list leaves the display as it is.
void ShowOneOf(SpriteRenderer* display, const std::vector<std::shared_ptr<Texture>>& pictures) {
  if (!display || pictures.empty()) return;
  display->sprite = pictures[static_cast<size_t>(Random::Range(0, static_cast<int>(pictures.size())))];
}

}  // namespace

// A pat counts once per cycle: isHit turns away later touches until OnReset clears it. Taking the
// last pat off the total makes the controller schedule the reset for a second later, so the final
// smear is still seen.
void Butter::OnHit() {
  if (_butterData.isHit) return;
  ButterController* controller = ButterController::Instance();
  if (controller) controller->SetNumber_Total(controller->Number_Total() - 1);
  if (controller && ToyShell::SoundOn()) controller->Sound_Butter();
  ToyShell::Haptic();
  _butterData.isHit = true;
  ShowOneOf(_butterData._spriteRenderer, _butterData.m_SpriteEnd);
  if (controller) controller->SetNumberAll(controller->NumberAll() + 1);
}

// A fresh pat drops gently into place.
void Butter::OnReset() {
  // Found before ShowOneOf runs, which does nothing without a display.
  if (!_butterData._spriteRenderer) _butterData._spriteRenderer = GetComponent<SpriteRenderer>();
  _butterData.isHit = false;
  ShowOneOf(_butterData._spriteRenderer, _butterData.m_SpriteStart);
  Transform& t = transform();
  // A tween left from an earlier reset would fight the new one over the scale, so it ends first.
  Tweens::Kill(&t);
  t.SetLocalScale(vec3(0.8f));
  // OutBack carries the scale from 0.8 a little past 1 before it settles there.
  Tweens::DOScale(t, 1.0f, kSettleSeconds).SetEase(Ease::OutBack);
}

const MessageTable* Butter::Messages() const {
  // The controller sends "OnHit" by this name, while ButterLine calls OnReset directly.
  static const MessageTable table = MessageTable().On("OnHit", &Butter::OnHit).On("OnReset", &Butter::OnReset);
  return &table;
}

void Butter::DescribeFields(FieldWriter& w) const {
  w.State("_butterData.isHit", _butterData.isHit);
  w("_butterData.m_SpriteStart", _butterData.m_SpriteStart);
  w("_butterData.m_SpriteEnd", _butterData.m_SpriteEnd);
  w("_butterData._spriteRenderer", _butterData._spriteRenderer);
}

}  // namespace vindra::game11
