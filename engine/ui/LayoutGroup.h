// The base of the layout groups: they place their active children and size their own rectangle
// to hold them, each time the canvases lay out (before widget events and before drawing).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

namespace vindra {

// Inner margins of a layout group, canvas units.
struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  virtual void ApplyLayout() = 0;

  // A layout group needs a rectangle; one is added when the object has none.
  void Awake() override;

 protected:
  RectTransform& OwnRect() const;
  // Children that are active and have a RectTransform, in sibling order.
  std::vector<RectTransform*> LayoutChildren() const;
  // Anchors `child` at this rectangle's top left and puts its top-left corner `fromTopLeft`
  // (x right, y down) inside it, `size` large.
  static void Place(RectTransform& child, vec2 fromTopLeft, vec2 size);
};

}  // namespace vindra
