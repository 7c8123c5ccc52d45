// Selectable state and looks.
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace vindra {

// Keeps two flags, pointer held and pointer over, and derives a single look from them and from
// whether interaction is allowed. Pointer events refresh the look at once, while LateUpdate
// refreshes it again to pick up changes that come without an event. Tint and press scale are both
// applied in ShowLook.
bool Selectable::IsInteractable() const { return interactable && GroupsAllowInteraction(gameObject()); }

void Selectable::OnDisable() {
  // Clearing the flags keeps an old press from showing when the widget is enabled again, and the
  // Normal look gives back the scale.
  _pointerDown = _pointerInside = false;
  ShowLook(Look::Normal);
}

void Selectable::LateUpdate() { ShowLook(CurrentLook()); }

void Selectable::OnPointerDown(const PointerEventData&) {
  _pointerDown = true;
  ShowLook(CurrentLook());
}

void Selectable::OnPointerUp(const PointerEventData&) {
  _pointerDown = false;
  ShowLook(CurrentLook());
}

void Selectable::OnPointerEnter(const PointerEventData&) {
  _pointerInside = true;
  ShowLook(CurrentLook());
}

void Selectable::OnPointerExit(const PointerEventData&) {
  _pointerInside = false;
  ShowLook(CurrentLook());
}

Graphic* Selectable::Target() const { return targetGraphic ? targetGraphic.Get() : GetComponent<Graphic>(); }

Selectable::Look Selectable::CurrentLook() const {
  // Disabled outranks a held press, so losing interaction in mid-press also ends the press scale.
  if (!IsInteractable()) return Look::Disabled;
  return IsPressed() ? Look::Pressed : Look::Normal;
}

void Selectable::ShowLook(Look look) {
  if (Graphic* graphic = Target())
    graphic->SetStateTint(look == Look::Pressed    ? colors.pressedColor
                          : look == Look::Disabled ? colors.disabledColor
                                                   : colors.normalColor);
  // The tint is set on every call, but the scale only on a change of look; otherwise a held press
  // would shrink each frame, from 1 to 0.95 to 0.9025 and on.
  if (look == _shown) return;
  if (look == Look::Pressed) {
    _restScale = transform().LocalScale();
    transform().SetLocalScale(_restScale * pressedScale);
  } else if (_shown == Look::Pressed) {
    transform().SetLocalScale(_restScale);
  }
  _shown = look;
}

void Selectable::DescribeFields(FieldWriter& w) const { w("interactable", interactable); }

}  // namespace vindra
