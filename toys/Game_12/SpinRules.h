// The spinner's arithmetic: the angle a drag sweeps, the spin a release gives, and the slow-down.
#pragma once

#include "engine/math/Math.h"

namespace vindra::SpinRules {

// The speed falls by this much (degrees per frame) every second, so a spin at speed s lasts 3 × s s.
inline constexpr float kSlowDownPerSecond = 1.0f / 3.0f;
// The fixed frame rate the speed is counted in: a release turns the body as fast as the finger went.
inline constexpr float kFramesPerSecond = 60;

// Degrees from `from` to `to` as seen from `pivot`, about +z: the size is the unsigned angle
// (0..180), the sign positive when (from - pivot) × (to - pivot) points along +z, which on a
// screen with y up is anticlockwise.
float SweptAngle(const vec3& pivot, const vec3& from, const vec3& to);

// Degrees per frame: the degrees swept per second of drag over kFramesPerSecond, capped at
// `maxSpeed`; 0 when the drag took no time (a press and release in one frame).
float ReleaseSpeed(float sweptDegrees, float dragSeconds, float maxSpeed);

// +1 for a positive sweep, -1 for a negative one; a sweep of 0 keeps `current`.
int ReleaseDirection(float sweptDegrees, int current);

// The speed after a frame of `deltaTime` seconds of slow-down; never below 0.
float DecayedSpeed(float speed, float deltaTime);

// The hub point nearest `wanted` that keeps a circle of `reach` around it inside `area`; along an
// axis where the circle cannot fit, the middle of the area.
vec2 HubInside(vec2 wanted, const Rect& area, float reach);

}  // namespace vindra::SpinRules
