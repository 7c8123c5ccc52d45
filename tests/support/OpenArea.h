// Where a toy may show what a player touches, as a test sees it: the screen between the overlay's
// buttons and the toy's own widgets along the bottom, and where a mesh lands on it.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/Objects.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/PlayView.h"

namespace vindra::test {

// Screen pixels, y up: the full width, from the top of the highest active widget named in
// `bottomWidgets` up to the lowest of the overlay's buttons.
inline Rect OpenArea(std::initializer_list<std::string_view> bottomWidgets) {
  float top = static_cast<float>(Screen::Height()), bottom = 0;
  if (const PlayView* overlay = FindObjectOfType<PlayView>())
    for (const Button* button : {overlay->btn_Home, overlay->btn_Sound, overlay->btn_Vibration})
      top = std::min(top, button->GetComponent<RectTransform>()->ScreenRect().y);
  for (const RectTransform* rect : FindObjectsOfType<RectTransform>())
    if (std::find(bottomWidgets.begin(), bottomWidgets.end(), rect->gameObject().name) != bottomWidgets.end())
      bottom = std::max(bottom, rect->ScreenRect().max().y);
  return {0, bottom, static_cast<float>(Screen::Width()), top - bottom};
}

// The screen rectangle around a renderer's mesh as it is now, pixels.
inline Rect OnScreen(const Camera& camera, const MeshRenderer& renderer) {
  vec2 low(1e9f), high(-1e9f);
  const Transform& t = renderer.transform();
  for (const vec3& v : renderer.GetComponent<MeshFilter>()->GetMesh()->Vertices()) {
    const vec2 screen(camera.WorldToScreenPoint(t.TransformPoint(v)));
    low = glm::min(low, screen);
    high = glm::max(high, screen);
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

inline bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.max().x <= outer.max().x && inner.max().y <= outer.max().y;
}

}  // namespace vindra::test
