// Conversions between the engine's glm types and Box2D's (private to engine/physics).
#pragma once

#include <box2d/box2d.h>

#include "engine/math/Math.h"

namespace vindra {

inline b2Vec2 ToB2(const vec2& v) { return {v.x, v.y}; }
inline vec2 ToVec2(const b2Vec2& v) { return {v.x, v.y}; }

}  // namespace vindra
