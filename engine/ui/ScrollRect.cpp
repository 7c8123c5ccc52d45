// Scrolling: drag follows the finger, release glides with a decaying speed, bounds clamp.
#include "engine/ui/ScrollRect.h"

#include <cassert>
#include <cmath>

#include "engine/core/Time.h"

namespace vindra {

// Scrolls by changing the content's anchoredPosition, with OutOfBounds giving the correction that
// a proposed shift needs. A drag stores where pointer and content started and places the content
// relative to both. Meanwhile LateUpdate measures the speed from frame to frame, and once the drag
// ends it spends that speed as a decaying glide. CurrentBounds and OutOfBounds dereference
// content, so callers check it first.
const RectTransform& ScrollRect::ViewRect() const {
  if (viewport) return *viewport;
  const auto* own = GetComponent<RectTransform>();
  assert(own && "a scroll rect without a viewport scrolls inside its own RectTransform; give it one");
  return *own;
}

ScrollRect::ScrollBounds ScrollRect::CurrentBounds() const {
  const RectFrame view = ViewRect().Frame();
  // Resolving the content directly inside the view's frame puts both rectangles in the same units,
  // so their edges can be subtracted.
  return {view.rect, content->FrameInside(view).rect};
}

vec2 ScrollRect::OutOfBounds(vec2 shift) const {
  const ScrollBounds b = CurrentBounds();
  vec2 back(0);
  for (int axis = 0; axis < 2; ++axis) {
    if (Axes()[axis] == 0) continue;
    const float viewLo = b.view.min()[axis], viewHi = b.view.max()[axis];
    float lo = b.content.min()[axis] + shift[axis], hi = b.content.max()[axis] + shift[axis];
    // Content smaller than the view is held where its pivot puts it, as if grown to the view's size.
    const float excess = (viewHi - viewLo) - (hi - lo);
    // For a view from 0 to 100 and content from 60 to 100 with pivot 1, the excess of 60 all goes
    // below, giving 0 to 100: the content rests at the top with no correction.
    if (excess > 0) {
      lo -= excess * content->pivot[axis];
      hi += excess * (1 - content->pivot[axis]);
    }
    if (lo > viewLo)
      back[axis] = viewLo - lo;
    else if (hi < viewHi)
      back[axis] = viewHi - hi;
  }
  return back;
}

vec2 ScrollRect::NormalizedPosition() const {
  if (!content) return vec2(0);
  const ScrollBounds b = CurrentBounds();
  vec2 position(0);
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = (b.content.max() - b.content.min())[axis] - (b.view.max() - b.view.min())[axis];
    const float below = b.view.min()[axis] - b.content.min()[axis];
    // A view from 0 to 100 over content from -150 to 150 hides 200 units, 150 of them below, which
    // gives 0.75. Content that fits has nothing to divide by and reports one end or the other.
    position[axis] = hidden > 0 ? below / hidden : (below > 0 ? 1.0f : 0.0f);
  }
  return position;
}

void ScrollRect::SetNormalizedPosition(vec2 position) {
  if (!content) return;
  const ScrollBounds b = CurrentBounds();
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = (b.content.max() - b.content.min())[axis] - (b.view.max() - b.view.min())[axis];
    if (Axes()[axis] == 0 || hidden <= 0) continue;
    // Inverts NormalizedPosition: 0.75 with 200 units hidden puts the content's low edge 150 below
    // the view's.
    const float targetMin = b.view.min()[axis] - position[axis] * hidden;
    content->anchoredPosition[axis] += targetMin - b.content.min()[axis];
  }
}

void ScrollRect::ScrollToShow(const RectTransform& item) {
  if (!content) return;
  StopMovement();
  const Rect view = ViewRect().Frame().rect, shown = item.Frame().rect;
  vec2 shift(0);
  for (int axis = 0; axis < 2; ++axis) {
    if (Axes()[axis] == 0) continue;
    // The low edge is tested first, so an item that sticks out at both ends is aligned by its low
    // edge.
    if (shown.min()[axis] < view.min()[axis])
      shift[axis] = view.min()[axis] - shown.min()[axis];
    else if (shown.max()[axis] > view.max()[axis])
      shift[axis] = view.max()[axis] - shown.max()[axis];
  }
  content->anchoredPosition += shift + OutOfBounds(shift);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { StopMovement(); }

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
  if (!content) return;
  // Keeping the pointer in viewport units lets the content follow the finger one to one at any
  // canvas scale.
  _pointerStart = ViewRect().Frame().ToLayout(data.position);
  _contentStart = content->anchoredPosition;
  _dragging = true;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
  if (!_dragging || !content) return;
  const vec2 moved = (ViewRect().Frame().ToLayout(data.position) - _pointerStart) * Axes();
  const vec2 position = _contentStart + moved;
  // OutOfBounds counts its shift from where the content is now, hence the difference. The position
  // is rebuilt from the drag's start each time, so a finger that overshoots an end must come back
  // by as much before the content moves again.
  content->anchoredPosition = position + OutOfBounds(position - content->anchoredPosition);
}

void ScrollRect::OnEndDrag(const PointerEventData&) { _dragging = false; }

void ScrollRect::LateUpdate() {
  const float dt = Time::UnscaledDeltaTime();
  // A zero time step would divide by zero in the speed measurement below.
  if (!content || dt <= 0) return;
  vec2 position = content->anchoredPosition;
  if (_dragging) {
    // Blending evens out jerky frames: at 0.02 seconds the speed moves a fifth of the way to the
    // new measurement, and from 0.1 seconds on it is replaced. A finger resting before the release
    // lets the speed fade.
    if (inertia) _velocity = glm::mix(_velocity, (position - _previousPosition) / dt, std::min(dt * 10, 1.0f));
  } else {
    // The power makes the decay independent of the frame rate: at 0.135, a speed of 1000 is 135
    // after one second, however many frames that took.
    _velocity = inertia ? _velocity * std::pow(decelerationRate, dt) * Axes() : vec2(0);
    for (int axis = 0; axis < 2; ++axis)
      if (std::fabs(_velocity[axis]) < 1) _velocity[axis] = 0;  // under a unit a second: at rest
    position += _velocity * dt;
    const vec2 back = OutOfBounds(position - content->anchoredPosition);
    for (int axis = 0; axis < 2; ++axis)
      if (back[axis] != 0) _velocity[axis] = 0;  // gliding stops at the end it reached
    content->anchoredPosition = position + back;
  }
  // Stored after clamping and also while gliding, so the first frame of a drag measures from where
  // the content really was.
  _previousPosition = content->anchoredPosition;
}

std::optional<vec2> WidgetCentreInView(GameObject& widget) {
  const auto* rect = widget.GetComponent<RectTransform>();
  // Scrolling comes first so that the centre returned below is the one after the move.
  if (auto* scroll = widget.GetComponentInParent<ScrollRect>(); scroll && rect && widget.ActiveInHierarchy())
    scroll->ScrollToShow(*rect);
  return WidgetScreenCentre(widget);
}

void ScrollRect::DescribeFields(FieldWriter& w) const {
  w("content", content);
  w.Show("normalizedPosition", NormalizedPosition());
  w("velocity", _velocity);
}

}  // namespace vindra
