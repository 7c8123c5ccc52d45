// Checks that what a player touches shows whole on the open screen, at the tall and the wider
// screen shapes a phone may have.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "support/OpenArea.h"

namespace vindra::test {

// Runs `check` at 720 × 1280 (9:16) and at 720 × 960 (3:4), a frame after each change, and leaves
// the screen tall again.
inline void AtEveryScreenShape(const std::function<void()>& step, const std::function<void()>& check) {
  for (const ivec2 size : {ivec2(720, 960), ivec2(720, 1280)}) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    Screen::SetResolution(size.x, size.y, true);
    step();
    check();
  }
}

// Where a renderer shows on screen: its mesh's outline, or, for a picture, its rectangle.
inline Rect ShownAt(const Camera& camera, const Renderer& renderer) {
  if (const auto* mesh = dynamic_cast<const MeshRenderer*>(&renderer)) return OnScreen(camera, *mesh);
  const Bounds b = renderer.WorldBounds();
  vec2 low(1e9f), high(-1e9f);
  for (int corner = 0; corner < 8; ++corner) {
    const vec3 p = b.center + b.extents * vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
    const vec2 screen(camera.WorldToScreenPoint(p));
    low = glm::min(low, screen);
    high = glm::max(high, screen);
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Every active renderer on an object named in `names` shows whole inside `open`; at least one does.
inline ::testing::AssertionResult ShowWithin(const Rect& open, std::initializer_list<std::string_view> names) {
  int seen = 0;
  for (const Renderer* renderer : FindObjectsOfType<Renderer>()) {
    const std::string& name = renderer->gameObject().name;
    if (std::find(names.begin(), names.end(), name) == names.end()) continue;
    ++seen;
    const Rect at = ShownAt(*Camera::Main(), *renderer);
    if (!Inside(at, open))
      return ::testing::AssertionFailure() << name << " at (" << at.x << ", " << at.y << ", " << at.width << " x "
                                           << at.height << ") leaves the open area (" << open.x << ", " << open.y
                                           << ", " << open.width << " x " << open.height << ")";
  }
  if (seen == 0) return ::testing::AssertionFailure() << "nothing of that name is drawn";
  return ::testing::AssertionSuccess();
}

}  // namespace vindra::test
