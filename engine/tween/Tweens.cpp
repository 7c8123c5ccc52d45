// Tween factories.
#include "engine/tween/Tweens.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace vindra::Tweens {

namespace {
// At t = 1 both give `b` itself: a + (b - a) may differ from b in its last bits.
template <class V>
V Lerp(const V& a, const V& b, float t) {
  return t == 1.0f ? b : a + (b - a) * t;
}
// glm::slerp flips one end's sign when the two lie more than half a turn apart on the quaternion
// sphere, which gives the short way; normalising removes rounding drift in length.
quat Slerp(const quat& a, const quat& b, float t) { return t == 1.0f ? b : glm::normalize(glm::slerp(a, b, t)); }

template <class V>
Tween& Make(std::function<V()> getter, std::function<void(const V&)> setter, V end, float duration,
            typename ValueTween<V>::Mix mix) {
  // The manager holds the owning pointer, so the returned reference stays good until a Tick erases
  // the tween after it has ended.
  return Engine::Get().tweens.Add(
      std::make_shared<ValueTween<V>>(std::move(getter), std::move(setter), end, duration, mix));
}

// The object decides how long the tween lives, the transform is its key. The lambdas below hold
// the transform by reference, so this target is what stops them from running after the object is
// gone.
Tween& OnTransform(Tween& tween, Transform& t) { return tween.SetTarget(&t.gameObject(), &t); }
}  // namespace

// The To overloads set no target. A getter or setter that captures an object needs SetTarget on
// the result, or the tween can outlive what it captured.
Tween& To(std::function<float()> g, std::function<void(const float&)> s, float end, float d) {
  return Make<float>(std::move(g), std::move(s), end, d, &Lerp<float>);
}
Tween& To(std::function<vec2()> g, std::function<void(const vec2&)> s, vec2 end, float d) {
  return Make<vec2>(std::move(g), std::move(s), end, d, &Lerp<vec2>);
}
Tween& To(std::function<vec3()> g, std::function<void(const vec3&)> s, vec3 end, float d) {
  return Make<vec3>(std::move(g), std::move(s), end, d, &Lerp<vec3>);
}
Tween& To(std::function<vec4()> g, std::function<void(const vec4&)> s, vec4 end, float d) {
  return Make<vec4>(std::move(g), std::move(s), end, d, &Lerp<vec4>);
}
Tween& To(std::function<quat()> g, std::function<void(const quat&)> s, quat end, float d) {
  return Make<quat>(std::move(g), std::move(s), end, d, &Slerp);
}

Tween& Float(float from, float to, float duration, std::function<void(float)> onValue) {
  // Getter and setter share this float, which lives as long as they do. The getter supplies `from`
  // as the start value; onValue is first called when the tween advances, not here.
  auto value = std::make_shared<float>(from);
  return To([value] { return *value; },
            [value, onValue = std::move(onValue)](const float& v) {
              *value = v;
              if (onValue) onValue(v);
            },
            to, duration);
}

Tween& DOMove(Transform& t, const vec3& end, float d) {
  // The getter runs when the tween starts, after any delay, so the move begins from wherever the
  // transform is by then.
  return OnTransform(To([&t] { return t.Position(); }, [&t](const vec3& v) { t.SetPosition(v); }, end, d), t);
}
Tween& DOLocalMove(Transform& t, const vec3& end, float d) {
  return OnTransform(To([&t] { return t.LocalPosition(); }, [&t](const vec3& v) { t.SetLocalPosition(v); }, end, d), t);
}

namespace {
// Tweens a single float, so the other two axes stay free for other tweens or for direct changes.
Tween& MoveAxis(Transform& t, int axis, float end, float d, bool local) {
  auto get = [&t, local] { return local ? t.LocalPosition() : t.Position(); };
  auto set = [&t, local](const vec3& v) { local ? t.SetLocalPosition(v) : t.SetPosition(v); };
  return OnTransform(To([get, axis] { return get()[axis]; },
                        [get, set, axis](const float& v) {
                          // Read afresh on each step: if another tween has moved y to 5, setting x
                          // to 4 keeps that 5. A position saved at the start would undo it.
                          vec3 p = get();
                          p[axis] = v;
                          set(p);
                        },
                        end, d),
                     t);
}
}  // namespace

Tween& DOMoveX(Transform& t, float end, float d) { return MoveAxis(t, 0, end, d, false); }
Tween& DOMoveY(Transform& t, float end, float d) { return MoveAxis(t, 1, end, d, false); }
Tween& DOMoveZ(Transform& t, float end, float d) { return MoveAxis(t, 2, end, d, false); }
Tween& DOLocalMoveX(Transform& t, float end, float d) { return MoveAxis(t, 0, end, d, true); }
Tween& DOLocalMoveY(Transform& t, float end, float d) { return MoveAxis(t, 1, end, d, true); }
Tween& DOLocalMoveZ(Transform& t, float end, float d) { return MoveAxis(t, 2, end, d, true); }

Tween& DORotateQuaternion(Transform& t, const quat& end, float d) {
  return OnTransform(To([&t] { return t.Rotation(); }, [&t](const quat& q) { t.SetRotation(q); }, end, d), t);
}
Tween& DOLocalRotateQuaternion(Transform& t, const quat& end, float d) {
  return OnTransform(To([&t] { return t.LocalRotation(); }, [&t](const quat& q) { t.SetLocalRotation(q); }, end, d), t);
}
// The angles become a quaternion at once, so whole turns are lost: from no rotation, 270 degrees
// about one axis turns 90 the other way, and 360 does not turn at all.
Tween& DORotate(Transform& t, const vec3& endEuler, float d) { return DORotateQuaternion(t, Math::Euler(endEuler), d); }
Tween& DOLocalRotate(Transform& t, const vec3& endEuler, float d) {
  return DOLocalRotateQuaternion(t, Math::Euler(endEuler), d);
}

Tween& DOScale(Transform& t, const vec3& end, float d) {
  return OnTransform(To([&t] { return t.LocalScale(); }, [&t](const vec3& v) { t.SetLocalScale(v); }, end, d), t);
}
// One number scales all three axes: 2 becomes (2, 2, 2).
Tween& DOScale(Transform& t, float end, float d) { return DOScale(t, vec3(end), d); }

// Returns how many tweens were killed; a null key kills none. With `complete`, each jumps to its
// end value first if its target is alive.
int Kill(const void* targetKey, bool complete) { return Engine::Get().tweens.Kill(targetKey, complete); }
void KillAll() { Engine::Get().tweens.KillAll(); }

}  // namespace vindra::Tweens
