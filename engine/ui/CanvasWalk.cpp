// The canvas walk and the layout pass.
#include "engine/ui/CanvasWalk.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"

namespace vindra {

namespace {

// Walks the object trees below the root canvases. ForEachGraphic starts Walk at each root with a
// fresh Inherited, which is passed down by value, so what one branch changes does not reach its
// siblings. UpdateCanvasLayouts runs LayOut over the same roots and may change rectangles, so it
// has to run before a visit that should see the new layout.
struct Inherited {
  RectFrame frame;
  std::optional<Rect> clip;
  float alpha = 1;
  bool blocksRaycasts = true;
};

std::optional<Rect> Intersect(const std::optional<Rect>& clip, const Rect& rect) {
  if (!clip) return rect;
  // Raising hi to at least lo makes disjoint rectangles empty instead of negative: x 0..10 against
  // 20..30 gives lo 20, hi 20 and width 0.
  const vec2 lo = glm::max(clip->min(), rect.min()), hi = glm::max(lo, glm::min(clip->max(), rect.max()));
  return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool Live(const Component& c) { return c.Enabled() && !c.IsDestroyRequested(); }

void Walk(const GameObject& object, Inherited state, const Canvas* root,
          const std::function<void(const GraphicVisit&)>& visit) {
  if (!object.ActiveInHierarchy() || object.IsDestroyRequested()) return;
  if (root)
    state.frame = root->RootFrame();
  else if (const auto* rect = object.GetComponent<RectTransform>())
    state.frame = rect->FrameInside(state.frame);
  // Only noted for now, because a mask clips the children and not the graphics on its own object.
  bool masks = false;
  // Groups are gathered in a pass of their own, so a graphic listed before a CanvasGroup on the
  // same object still gets its alpha.
  for (const auto& component : object.Components()) {
    if (!Live(*component)) continue;
    if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
      state.alpha *= group->alpha;
      state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
    }
    masks = masks || dynamic_cast<const RectMask2D*>(component.get());
  }
  for (const auto& component : object.Components())
    if (const auto* graphic = dynamic_cast<const Graphic*>(component.get()); graphic && Live(*graphic))
      visit({*graphic, state.frame, state.clip, state.alpha, state.blocksRaycasts});
  if (masks) {
    state.clip = Intersect(state.clip, state.frame.ScreenRect());
    if (state.clip->width <= 0 || state.clip->height <= 0) return;
  }
  for (const Transform* child : object.transform().Children()) Walk(child->gameObject(), state, nullptr, visit);
}

void LayOut(GameObject& object) {
  if (!object.ActiveInHierarchy() || object.IsDestroyRequested()) return;
  for (const Transform* child : object.transform().Children()) LayOut(child->gameObject());
  for (const auto& component : object.Components())
    if (auto* group = dynamic_cast<LayoutGroup*>(component.get()); group && Live(*group)) group->ApplyLayout();
}

}  // namespace

void ForEachGraphic(const std::function<void(const GraphicVisit&)>& visit) {
  for (const Canvas* canvas : Canvas::RootsInDrawOrder()) Walk(canvas->gameObject(), {}, canvas, visit);
}

void UpdateCanvasLayouts() {
  for (Canvas* canvas : Canvas::RootsInDrawOrder()) LayOut(canvas->gameObject());
}

}  // namespace vindra
