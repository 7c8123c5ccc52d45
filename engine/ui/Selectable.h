// The base of the interactive widgets: interactable or not, and normal, pressed and disabled
// looks shown by tinting the target graphic and by a small press scale.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace vindra {

struct ColorBlock {
  Color normalColor = Colors::white;
  Color pressedColor = Hex(0xc8c8c8);
  Color disabledColor = Hex(0xc8c8c8, 0.5f);
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;  // tinted for the looks; when null, the graphic on this object
  ColorBlock colors;
  float pressedScale = 0.95f;  // multiplies the local scale while pressed; 1 for none

  // The own flag and every CanvasGroup above allow interaction.
  bool IsInteractable() const;
  // Held down by a pointer that is still over it.
  bool IsPressed() const { return _pointerDown && _pointerInside; }

  void OnDisable() override;
  // Follows changes of interactable and of the groups above.
  void LateUpdate() override;
  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  void OnPointerEnter(const PointerEventData& data) override;
  void OnPointerExit(const PointerEventData& data) override;
  void DescribeFields(FieldWriter& w) const override;

 private:
  enum class Look { Normal, Pressed, Disabled };
  Graphic* Target() const;
  Look CurrentLook() const;
  void ShowLook(Look look);

  bool _pointerDown = false;
  bool _pointerInside = false;
  Look _shown = Look::Normal;
  vec3 _restScale{1};  // the local scale before the press scale
};

}  // namespace vindra
