// Scrolls a content rectangle inside a viewport by dragging, with inertia after the release and
// the content kept within the viewport (clamped). Give the viewport a RectMask2D so the content
// is clipped to it. A drag that starts on a button scrolls once it passes the drag threshold,
// and the button then does not click.
#pragma once

#include <optional>

#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace vindra {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  Ref<RectTransform> content;   // a direct child of the viewport, at local scale 1
  Ref<RectTransform> viewport;  // null: this object's rectangle
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  float decelerationRate = 0.135f;  // share of the speed left after one second of gliding

  vec2 Velocity() const { return _velocity; }  // canvas units per second
  void StopMovement() { _velocity = vec2(0); }
  // 0 shows the bottom (left) end of the content, 1 the top (right) end.
  vec2 NormalizedPosition() const;
  void SetNormalizedPosition(vec2 position);
  // Moves the content at once, no further than its bounds allow, so that `item` (inside it) shows
  // within the viewport, as a finger scrolling to it would leave it.
  void ScrollToShow(const RectTransform& item);

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;
  // Glides, clamps and measures the drag's speed, on unscaled time.
  void LateUpdate() override;
  void DescribeFields(FieldWriter& w) const override;

 private:
  // The viewport's and the content's rectangles in the viewport's layout units.
  struct ScrollBounds {
    Rect view;
    Rect content;
  };
  const RectTransform& ViewRect() const;
  ScrollBounds CurrentBounds() const;
  vec2 Axes() const { return {horizontal ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f}; }
  // How far the content, moved by `shift`, must come back to stay within the viewport.
  vec2 OutOfBounds(vec2 shift) const;

  vec2 _velocity{0};
  vec2 _pointerStart{0};  // layout units of the viewport
  vec2 _contentStart{0};
  vec2 _previousPosition{0};
  bool _dragging = false;
};

// A widget's screen centre after it has been scrolled into view, where a scroll view holds it
// (what a finger reaching for it would do first); nothing for an inactive widget.
std::optional<vec2> WidgetCentreInView(GameObject& widget);

}  // namespace vindra
