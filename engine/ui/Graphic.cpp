// Graphic basics.
#include "engine/ui/Graphic.h"

namespace vindra {

// Ensures that a graphic has a rectangle and lists its colour, raycast flag and material as
// fields.
void Graphic::Awake() {
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

void Graphic::DescribeFields(FieldWriter& w) const {
  w("color", color);
  w("raycastTarget", raycastTarget);
  w("material", material);
}

}  // namespace vindra
