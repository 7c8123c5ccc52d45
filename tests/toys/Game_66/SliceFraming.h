// What the slicing toy's player sees: whether an object's bounds project onto the screen, below the
// overlay's buttons at the top and above the toy's tabs at the bottom (which sit above the banner),
// and whether a piece lies on a station's plate.
#pragma once

#include <gtest/gtest.h>

#include "engine/graphics/Camera.h"
#include "engine/physics/Collider.h"

namespace vindra::test {

inline constexpr float kScreenWidth = 720, kScreenHeight = 1280;
inline constexpr float kBelowTopButtons = kScreenHeight - 130;  // pixels from the bottom
inline constexpr float kAboveTabs = 230;

inline constexpr float kBoardEnd = -0.04f;
inline constexpr vec3 kKnifePlate{2.1f, -2.8f, -0.3f};  // the plates' centres at the two stations
inline constexpr vec3 kKatanaPlate{2.1f, -2.8f, -80.3f};
inline constexpr float kPlateRadius = 2.6f;

inline ::testing::AssertionResult OnPlate(const GameObject& piece, const vec3& plate) {
  const vec3 centre = piece.GetComponent<Collider>()->GetBounds().center;
  if (glm::distance(vec2(centre.x, centre.z), vec2(plate.x, plate.z)) < kPlateRadius) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << piece.name << " lies off the plate, at (" << centre.x << ", " << centre.z << ")";
}

inline ::testing::AssertionResult InView(const GameObject& object) {
  const Camera* camera = Camera::Main();
  // The collider's box is tight around the shape, a renderer's only around its turned local box.
  const auto* collider = object.GetComponent<Collider>();
  if (!camera || !collider) return ::testing::AssertionFailure() << object.name << ": no camera or no collider";
  const Bounds bounds = collider->GetBounds();
  for (int corner = 0; corner < 8; ++corner) {
    const vec3 world = bounds.center + bounds.extents * vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
    const vec3 screen = camera->WorldToScreenPoint(world);
    if (screen.x < 0 || screen.x > kScreenWidth || screen.y < kAboveTabs || screen.y > kBelowTopButtons)
      return ::testing::AssertionFailure() << object.name << " at (" << world.x << ", " << world.y << ", " << world.z
                                           << ") shows at (" << screen.x << ", " << screen.y << ")";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace vindra::test
