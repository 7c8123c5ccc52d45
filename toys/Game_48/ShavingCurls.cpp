// The curl pool: emission from the slot, growth, fall.
#include "toys/Game_48/ShavingCurls.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/graphics/SceneKit.h"

namespace vindra {

// Shaving time is banked in `_owed`, so the number of curls follows how long the blade has bitten
// and not how often this is called. With 0.12 s per curl and nothing owed, a call of 0.3 s emits
// two curls and carries 0.06 s over. `shaveSecondsPerCurl` must stay above zero, as subtracting it
// is what ends the loop.
void ShavingCurls::Shave(float seconds, const Color& paint) {
  _owed += std::max(0.0f, seconds);
  while (_owed >= shaveSecondsPerCurl) {
    _owed -= shaveSecondsPerCurl;
    Emit(paint);
  }
}

ShavingCurls::Curl& ShavingCurls::Take() {
  if (static_cast<int>(_curls.size()) < poolSize) {
    GameObject* piece = GameObject::Create("Curl", &transform());
    MakeMeshObject("Wood", woodMesh, wood, &piece->transform());
    MakeMeshObject("Edge", edgeMesh, wood, &piece->transform());
    _curls.push_back({piece});
    return _curls.back();
  }
  // `_next` walks the full pool in the order it was filled, so the slot taken is the oldest even
  // if its curl is still falling. Under steady shaving, ten curls at 0.12 s come round after 1.2
  // s, before their 1.8 s are over.
  Curl& curl = _curls[_next];
  _next = (_next + 1) % _curls.size();
  return curl;
}

void ShavingCurls::Emit(const Color& paint) {
  // Checked before `Take`, whose modulo needs at least one curl in the pool.
  if (poolSize <= 0 || !woodMesh || !edgeMesh) return;
  Curl& curl = Take();
  if (!curl.piece) return;
  Transform& t = curl.piece->transform();
  t.SetLocalPosition(vec3(0));
  // Tipped towards the viewer, so its spiral shows as it unwinds.
  t.SetLocalEulerAngles({_random.Range(-70.0f, -40.0f), _random.Range(0.0f, 360.0f), _random.Range(-20.0f, 20.0f)});
  t.SetLocalScale(vec3(0.01f));
  if (Transform* edge = t.Find("Edge"))
    if (MeshRenderer* renderer = edge->gameObject().GetComponent<MeshRenderer>()) renderer->GetMaterial().color = paint;
  curl.velocity = {_random.Range(0.3f, 1.1f), _random.Range(-0.2f, 0.8f), _random.Range(-1.2f, -0.4f)};
  curl.spin = {_random.Range(-120.0f, 120.0f), _random.Range(240.0f, 480.0f), _random.Range(-90.0f, 90.0f)};
  curl.age = 0;
  curl.size = _random.Range(1.0f, 1.4f);
  curl.piece->SetActive(true);
}

int ShavingCurls::Out() const {
  return static_cast<int>(std::count_if(_curls.begin(), _curls.end(),
                                        [](const Curl& c) { return c.piece && c.piece->ActiveSelf(); }));
}

void ShavingCurls::Update() {
  const float dt = Time::DeltaTime();
  for (Curl& curl : _curls)
    if (curl.piece && curl.piece->ActiveSelf()) Move(curl, dt);
}

// Growing out of the slot it unrolls about its own axis; then it falls away, tumbling.
void ShavingCurls::Move(Curl& curl, float dt) {
  curl.age += dt;
  if (curl.age >= lifetime) {
    curl.piece->SetActive(false);
    return;
  }
  Transform& t = curl.piece->transform();
  if (curl.age < growSeconds) {
    const float grown = curl.age / growSeconds;
    // A growing curl starts at a fifth of its size: halfway through `growSeconds` it stands at 0.2
    // + 0.8 * 0.5 = 0.6 of it.
    t.SetLocalScale(vec3(curl.size * (0.2f + 0.8f * grown)));
    t.Rotate({0, curl.spin.y * dt, 0}, Space::Self);
    t.SetLocalPosition(t.LocalPosition() + vec3(0.7f, 0, -0.3f) * dt);
    return;
  }
  curl.velocity.y -= gravity * dt;
  t.SetLocalPosition(t.LocalPosition() + curl.velocity * dt);
  t.Rotate(curl.spin * dt, Space::World);
  // The curl shrinks to nothing over its last 0.4 s, so switching it off doesn't show as a jump:
  // at age 1.6 of 1.8 it is at half size.
  const float fade = Math::Clamp01((lifetime - curl.age) / 0.4f);
  t.SetLocalScale(vec3(curl.size * fade));
}

void ShavingCurls::DescribeFields(FieldWriter& w) const {
  w("poolSize", poolSize);
  w("shaveSecondsPerCurl", shaveSecondsPerCurl);
  w("growSeconds", growSeconds);
  w("lifetime", lifetime);
  w("gravity", gravity);
  w("woodMesh", woodMesh);
  w("edgeMesh", edgeMesh);
  w("wood", wood);
  w.Show("out", Out());
  w.State("_owed", _owed);
}

}  // namespace vindra
