// Where the monkey's fingers land in a toy: on its objects (colliders and drawn things projected
// by the main camera), on its widgets, or anywhere on the screen.
#pragma once

#include <optional>

#include "engine/math/Math.h"

namespace vindra {

class RandomSource;
class Scene;

// A point of a random active object of `scene` that has a collider or is drawn, as seen by the
// main camera; none when no such object is in view.
std::optional<vec2> PointOnObject(Scene& scene, ivec2 screen, RandomSource& random);
// A point inside a random active, interactable widget of `scene`; none when it has none.
std::optional<vec2> PointOnWidget(Scene& scene, ivec2 screen, RandomSource& random);
vec2 PointOnScreen(ivec2 screen, RandomSource& random);

}  // namespace vindra
