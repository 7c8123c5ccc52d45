// Finding the toy's objects and widgets on the screen.
#include "app/monkey/MonkeyTargets.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace vindra {

namespace {

// Picks random screen pixels for touches: on an object, on a widget or anywhere. The object and
// widget searches share one walk over the active objects to collect candidates, then draw one and
// a spot near its centre. They return nothing when no usable point comes up, which leaves the
// fallback to the caller. The random draws all come from the passed source, so changing the walk's
// order or the number of draws changes what a seed plays.
template <class Visit>
void ForEachActiveObject(Scene& scene, Visit&& visit) {
  // A stack instead of recursion: roots and children are pushed in reverse so that they come off
  // in their listed order, each parent before its children.
  std::vector<GameObject*> open(scene.RootObjects().rbegin(), scene.RootObjects().rend());
  while (!open.empty()) {
    GameObject* go = open.back();
    open.pop_back();
    // Skipping here drops the whole subtree, as the children are never pushed.
    if (!go->ActiveInHierarchy()) continue;
    visit(*go);
    const auto& children = go->transform().Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) open.push_back(&(*child)->gameObject());
  }
}

bool Inside(vec2 p, ivec2 screen) {
  return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(screen.x) && p.y < static_cast<float>(screen.y);
}

// Boxes that a finger can aim at: what can be hit first, then what is drawn.
std::vector<Bounds> TouchableBounds(Scene& scene, RandomSource& random) {
  std::vector<Bounds> hittable, drawn;
  ForEachActiveObject(scene, [&](GameObject& go) {
    if (auto* collider = go.GetComponent<Collider>(); collider && collider->Enabled())
      hittable.push_back(collider->GetBounds());
    // The box for a 2D collider comes from the transform, not from the collider's shape: a scale
    // of 2 reaches 1 to either side of the position.
    if (auto* collider = go.GetComponent<Collider2D>(); collider && collider->Enabled())
      hittable.push_back({go.transform().Position(), go.transform().LossyScale() * 0.5f});
    if (auto* renderer = go.GetComponent<Renderer>(); renderer && renderer->Enabled())
      drawn.push_back(renderer->WorldBounds());
  });
  // Mostly what a touch does something to; now and then anything drawn.
  return hittable.empty() || (!drawn.empty() && random.Value() < 0.25f) ? drawn : hittable;
}

}  // namespace

std::optional<vec2> PointOnObject(Scene& scene, ivec2 screen, RandomSource& random) {
  Camera* camera = Camera::Main();
  if (!camera) return std::nullopt;
  std::vector<Bounds> boxes = TouchableBounds(scene, random);
  // A few tries: an object may be off screen or behind the camera.
  for (int attempt = 0; attempt < 4 && !boxes.empty(); ++attempt) {
    const Bounds& box = boxes[static_cast<size_t>(random.Range(0, static_cast<int>(boxes.size())))];
    // Keeps within 70% of the half-size on each axis: with an extent of 2, the offset stays
    // between -1.4 and 1.4.
    const vec3 spread(random.Range(-0.7f, 0.7f), random.Range(-0.7f, 0.7f), random.Range(-0.7f, 0.7f));
    const vec3 onScreen = camera->WorldToScreenPoint(box.center + box.extents * spread);
    // The depth test is needed because a point behind the camera can still project to pixels
    // within the screen.
    if (onScreen.z > 0 && Inside(vec2(onScreen), screen)) return vec2(onScreen);
  }
  return std::nullopt;
}

std::optional<vec2> PointOnWidget(Scene& scene, ivec2 screen, RandomSource& random) {
  std::vector<Rect> widgets;
  ForEachActiveObject(scene, [&](GameObject& go) {
    auto* selectable = go.GetComponent<Selectable>();
    auto* rect = go.GetComponent<RectTransform>();
    if (selectable && rect && selectable->Enabled() && selectable->IsInteractable()) widgets.push_back(rect->ScreenRect());
  });
  if (widgets.empty()) return std::nullopt;
  const Rect& r = widgets[static_cast<size_t>(random.Range(0, static_cast<int>(widgets.size())))];
  // Up to 0.4 of the full size from the centre, so a widget 100 pixels wide is aimed at between 10
  // and 90, clear of its edges.
  const vec2 point = r.center() + vec2(r.width, r.height) * vec2(random.Range(-0.4f, 0.4f), random.Range(-0.4f, 0.4f));
  // One try only, unlike the search for objects: a widget partly off screen may give nothing.
  if (!Inside(point, screen)) return std::nullopt;
  return point;
}

vec2 PointOnScreen(ivec2 screen, RandomSource& random) {
  return {random.Range(0.0f, static_cast<float>(screen.x - 1)), random.Range(0.0f, static_cast<float>(screen.y - 1))};
}

}  // namespace vindra
