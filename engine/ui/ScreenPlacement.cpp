// Screen placement of widgets through their parents' frames.
#include "engine/ui/ScreenPlacement.h"

namespace vindra {

namespace {

// Reads and sets a widget's pivot in pixels by going through its parent's frame, and uses that to
// change parents without a visible jump. The reparenting measures first, switches the parent, then
// rebuilds size and position in the new parent's units.
RectFrame ParentFrame(const RectTransform& rect) {
  const RectTransform* parent = rect.ParentRect();
  return parent ? parent->Frame() : RectFrame{};
}

}  // namespace

vec2 ScreenPivot(const RectTransform& rect) {
  const RectFrame frame = rect.Frame();
  return frame.ToScreen(frame.rect.min() + vec2(frame.rect.width, frame.rect.height) * rect.pivot);
}

void SetScreenPivot(RectTransform& rect, vec2 screen) {
  const RectFrame parent = ParentFrame(rect);
  rect.anchoredPosition += parent.ToLayout(screen) - parent.ToLayout(ScreenPivot(rect));
}

void ReparentKeepingScreenRect(RectTransform& rect, Transform* parent) {
  // Both values must be taken before SetParent, because afterwards the frame is computed from the
  // new parent.
  const Rect shown = rect.ScreenRect();
  const vec2 pivot = ScreenPivot(rect);
  rect.transform().SetParent(parent, true);
  const RectFrame frame = ParentFrame(rect);
  const vec2 pixelsPerUnit = glm::abs(frame.scale * vec2(rect.transform().LocalScale()));
  const vec2 anchorSpan = (rect.anchorMax - rect.anchorMin) * vec2(frame.rect.width, frame.rect.height);
  // 200 pixels at 2 pixels per unit are 100 units; if the anchors span 400 units, sizeDelta
  // becomes -300. The lower limit keeps a zero scale from dividing by zero.
  rect.sizeDelta = vec2(shown.width, shown.height) / glm::max(pixelsPerUnit, vec2(1e-6f)) - anchorSpan;
  SetScreenPivot(rect, pivot);
}

}  // namespace vindra
