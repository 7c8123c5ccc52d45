// Making tweens: generic value tweens and the usual transform shortcuts.
//
//   Tweens::DOMove(transform(), target, 0.5f).SetEase(Ease::OutBack).OnComplete([this] { ... });
//
// The returned reference is valid while the current frame runs; keep a TweenHandle to reach the
// tween later. Transform tweens die with their object and are killed by Tweens::Kill(&transform).
// A tween that completes leaves exactly its end value, not one rounded on the way.
#pragma once

#include <functional>

#include "engine/math/Math.h"
#include "engine/tween/Tween.h"

namespace vindra {

class Transform;

namespace Tweens {

Tween& To(std::function<float()> getter, std::function<void(const float&)> setter, float end, float duration);
Tween& To(std::function<vec2()> getter, std::function<void(const vec2&)> setter, vec2 end, float duration);
Tween& To(std::function<vec3()> getter, std::function<void(const vec3&)> setter, vec3 end, float duration);
Tween& To(std::function<vec4()> getter, std::function<void(const vec4&)> setter, vec4 end, float duration);
Tween& To(std::function<quat()> getter, std::function<void(const quat&)> setter, quat end, float duration);
// A value that exists only in the tween, from `from` to `to`.
Tween& Float(float from, float to, float duration, std::function<void(float)> onValue);

Tween& DOMove(Transform& t, const vec3& end, float duration);
Tween& DOLocalMove(Transform& t, const vec3& end, float duration);
Tween& DOMoveX(Transform& t, float end, float duration);
Tween& DOMoveY(Transform& t, float end, float duration);
Tween& DOMoveZ(Transform& t, float end, float duration);
Tween& DOLocalMoveX(Transform& t, float end, float duration);
Tween& DOLocalMoveY(Transform& t, float end, float duration);
Tween& DOLocalMoveZ(Transform& t, float end, float duration);
// Rotations take the shortest way to the end rotation.
Tween& DORotate(Transform& t, const vec3& endEulerDegrees, float duration);
Tween& DOLocalRotate(Transform& t, const vec3& endEulerDegrees, float duration);
Tween& DORotateQuaternion(Transform& t, const quat& end, float duration);
Tween& DOLocalRotateQuaternion(Transform& t, const quat& end, float duration);
Tween& DOScale(Transform& t, const vec3& end, float duration);
Tween& DOScale(Transform& t, float end, float duration);

int Kill(const void* targetKey, bool complete = false);
void KillAll();

}  // namespace Tweens
}  // namespace vindra
