// Canvas scaling and the list of enabled canvases.
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"

namespace vindra {

namespace {
// Canvases between OnEnable and OnDisable; small, so a vector beats walking every object.
std::vector<Canvas*>& EnabledCanvases() {
  // Built on first use, so it exists however early a canvas is enabled.
  static std::vector<Canvas*> canvases;
  return canvases;
}
}  // namespace

float Canvas::ScaleFactor() const {
  const vec2 screen(Screen::Width(), Screen::Height());
  // A zero size would put a zero or infinity into the logarithms; returning 1 also keeps
  // RootFrame's division valid.
  if (glm::any(glm::lessThanEqual(screen, vec2(0))) || glm::any(glm::lessThanEqual(referenceResolution, vec2(0))))
    return 1.0f;
  // In log space opposite ratios cancel: a screen twice as wide and half as high as the reference,
  // matched at 0.5, gives logs 1 and -1 and a scale of 1, where a plain average gives 1.25.
  const float logWidth = std::log2(screen.x / referenceResolution.x);
  const float logHeight = std::log2(screen.y / referenceResolution.y);
  return std::exp2(Math::LerpUnclamped(logWidth, logHeight, Math::Clamp01(matchWidthOrHeight)));
}

bool Canvas::IsRoot() const {
  if (!IsActiveAndEnabled()) return false;
  for (Transform* t = transform().Parent(); t; t = t->Parent())
    if (const Canvas* above = t->gameObject().GetComponent<Canvas>(); above && above->Enabled()) return false;
  return true;
}

RectFrame Canvas::RootFrame() const {
  const float scale = ScaleFactor();
  RectFrame frame;
  // A 1440 x 2560 screen with the default reference has scale 2, so the frame is 720 x 1280 units.
  frame.rect = {0, 0, Screen::Width() / scale, Screen::Height() / scale};
  frame.scale = vec2(scale);
  return frame;
}

std::vector<Canvas*> Canvas::RootsInDrawOrder() {
  std::vector<Canvas*> roots;
  for (Canvas* canvas : EnabledCanvases())
    if (canvas->IsRoot() && !canvas->IsDestroyRequested()) roots.push_back(canvas);
  std::sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
    // The id settles ties, since std::sort does not keep the order of equal elements and
    // overlapping canvases could swap.
    return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder : a->InstanceId() < b->InstanceId();
  });
  return roots;
}

void Canvas::Awake() {
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() { EnabledCanvases().push_back(this); }

void Canvas::OnDisable() { std::erase(EnabledCanvases(), this); }

void Canvas::DescribeFields(FieldWriter& w) const {
  w("sortingOrder", sortingOrder);
  w("referenceResolution", referenceResolution);
  w("matchWidthOrHeight", matchWidthOrHeight);
  w.Show("scaleFactor", ScaleFactor());
}

Canvas* CreateCanvas(std::string name, int sortingOrder) {
  GameObject* object = GameObject::Create(std::move(name));
  // Added before the canvas, so Awake finds a rectangle already there.
  object->AddComponent<RectTransform>();
  auto* canvas = object->AddComponent<Canvas>();
  // Can be set after the canvas is enabled, because RootsInDrawOrder sorts anew on each call.
  canvas->sortingOrder = sortingOrder;
  return canvas;
}

}  // namespace vindra
