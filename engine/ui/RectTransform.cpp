// Rectangle layout under anchors, pivots and local scales.
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"

namespace vindra {

// Resolves anchors, pivot, offsets and local scale into a layout rectangle plus a map to pixels.
// Frame climbs through the parents to the root canvas, or to an identity frame when there is none,
// and FrameInside adds one level on the way back down. Sizes and screen rectangles are read off
// that result. No frame is stored here, so a changed field shows in the next query, and each query
// walks the ancestors again.
Rect RectFrame::ScreenRect() const {
  const vec2 a = ToScreen(rect.min()), b = ToScreen(rect.max());
  const vec2 lo = glm::min(a, b), hi = glm::max(a, b);
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void RectTransform::SetOffsetMin(vec2 value) {
  // Moving the pivot by the (1 - pivot) share of the change keeps OffsetMax fixed. With pivot 0.5,
  // size 100 and position 0, a new minimum of -30 gives change 20, size 80 and position 10, and
  // the maximum stays at 50.
  const vec2 change = value - OffsetMin();
  sizeDelta -= change;
  anchoredPosition += change * (vec2(1) - pivot);
}

void RectTransform::SetOffsetMax(vec2 value) {
  const vec2 change = value - OffsetMax();
  sizeDelta += change;
  anchoredPosition += change * pivot;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = axis == Axis::Horizontal ? 0 : 1;
  const RectTransform* parent = ParentRect();
  const float parentSize = parent ? parent->Size()[i] : 0.0f;
  // The anchors already contribute their span of the parent, so only the rest goes into sizeDelta:
  // a length of 300 under a 400 wide parent with anchors 0 and 1 needs -100.
  sizeDelta[i] = size - parentSize * (anchorMax[i] - anchorMin[i]);
}

void RectTransform::StretchToParent() {
  anchorMin = vec2(0);
  anchorMax = vec2(1);
  anchoredPosition = vec2(0);
  sizeDelta = vec2(0);
}

RectTransform* RectTransform::ParentRect() const {
  for (Transform* t = transform().Parent(); t; t = t->Parent())
    if (auto* rect = t->gameObject().GetComponent<RectTransform>()) return rect;
  return nullptr;
}

vec2 RectTransform::Size() const {
  const Rect r = LayoutRect();
  return {r.width, r.height};
}

RectFrame RectTransform::Frame() const {
  // A root canvas ends the recursion, and its own anchors and sizeDelta are not consulted.
  if (const Canvas* canvas = GetComponent<Canvas>(); canvas && canvas->IsRoot()) return canvas->RootFrame();
  const RectTransform* parent = ParentRect();
  return FrameInside(parent ? parent->Frame() : RectFrame{});
}

RectFrame RectTransform::FrameInside(const RectFrame& parent) const {
  const vec2 parentMin = parent.rect.min(), parentSize{parent.rect.width, parent.rect.height};
  const vec2 anchorLo = parentMin + anchorMin * parentSize, anchorHi = parentMin + anchorMax * parentSize;
  const vec2 size = anchorHi - anchorLo + sizeDelta;
  // With stretched anchors the pivot rests at its own fraction of the anchor span, so the
  // rectangle keeps its proportions around it before anchoredPosition shifts it.
  const vec2 pivotAt = anchorLo + (anchorHi - anchorLo) * pivot + anchoredPosition;
  const vec2 min = pivotAt - size * pivot;
  const vec2 localScale = vec2(transform().LocalScale());
  RectFrame frame;
  frame.rect = {min.x, min.y, size.x, size.y};
  // Scaling about the pivot, then the parent's map.
  frame.scale = parent.scale * localScale;
  // This offset makes the pivot the fixed point of the scaling: pivot at 200, local scale 0.5 and
  // an identity parent give offset 100, and 200 * 0.5 + 100 is 200 again.
  frame.offset = parent.ToScreen(pivotAt * (vec2(1) - localScale));
  return frame;
}

void RectTransform::DescribeFields(FieldWriter& w) const {
  w("anchorMin", anchorMin);
  w("anchorMax", anchorMax);
  w("pivot", pivot);
  w("anchoredPosition", anchoredPosition);
  w("sizeDelta", sizeDelta);
  const Rect screen = ScreenRect();
  w.Show("screenRect", vec4(screen.x, screen.y, screen.width, screen.height));
}

RectTransform* CreateRect(std::string name, Transform& parent) {
  return GameObject::Create(std::move(name), &parent)->AddComponent<RectTransform>();
}

std::optional<vec2> WidgetScreenCentre(GameObject& object) {
  const auto* rect = object.GetComponent<RectTransform>();
  if (!rect || !object.ActiveInHierarchy()) return std::nullopt;
  return rect->ScreenRect().center();
}

}  // namespace vindra
