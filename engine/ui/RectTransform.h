// A widget's rectangle: anchors and pivot inside the parent's rectangle, in canvas units, and
// where that lands on screen in pixels (from the bottom left).
//
// Layout comes from the fields here alone; the Transform's local scale scales the rectangle and
// everything under it about the pivot (so scale tweens of dialogs work). The Transform's position
// and rotation play no part in widget layout.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace vindra {

// A rectangle in layout units and the map that takes layout units to screen pixels:
// screen = point * scale + offset.
struct RectFrame {
  Rect rect;           // canvas units, before the local scales above it
  vec2 scale{1};       // pixels per layout unit, every local scale above included
  vec2 offset{0};

  vec2 ToScreen(vec2 point) const { return point * scale + offset; }
  vec2 ToLayout(vec2 screen) const { return (screen - offset) / scale; }
  // The rectangle on screen, normalised when a scale mirrors it.
  Rect ScreenRect() const;
};

class RectTransform : public Component {
 public:
  enum class Axis { Horizontal, Vertical };

  vec2 anchorMin{0.5f};  // fractions of the parent's rectangle
  vec2 anchorMax{0.5f};
  vec2 pivot{0.5f};      // fraction of this rectangle that anchoredPosition places and scales act about
  vec2 anchoredPosition{0};  // pivot from the anchors' reference point, canvas units
  vec2 sizeDelta{100};   // size beyond the distance between the anchors, canvas units

  // Corner offsets from the anchors, as the two edges of a stretched panel.
  vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  vec2 OffsetMax() const { return anchoredPosition + sizeDelta * (vec2(1) - pivot); }
  void SetOffsetMin(vec2 value);
  void SetOffsetMax(vec2 value);
  // Makes the rectangle `size` long along `axis`, whatever the parent's size is now.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Fills the parent's rectangle exactly.
  void StretchToParent();

  // The nearest ancestor with a RectTransform, or null.
  RectTransform* ParentRect() const;
  // The rectangle in canvas units, before local scales.
  Rect LayoutRect() const { return Frame().rect; }
  vec2 Size() const;
  RectFrame Frame() const;
  Rect ScreenRect() const { return Frame().ScreenRect(); }
  // This rectangle's frame when its parent's is `parent` (the draw walk passes frames down).
  RectFrame FrameInside(const RectFrame& parent) const;

  void DescribeFields(FieldWriter& w) const override;
};

// A new object with a RectTransform under `parent` (a canvas or another widget).
RectTransform* CreateRect(std::string name, Transform& parent);

// A new widget object under `parent` carrying a component T.
template <class T>
T* CreateWidget(std::string name, Transform& parent) {
  return CreateRect(std::move(name), parent)->gameObject().AddComponent<T>();
}

// Where the object's rectangle centre is on screen in pixels; none when the object is inactive
// or has no RectTransform. The scenario runner's `click` taps there.
std::optional<vec2> WidgetScreenCentre(GameObject& object);

}  // namespace vindra
