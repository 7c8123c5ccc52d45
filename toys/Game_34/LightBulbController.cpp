// Launches, taps and the two pools.
#include "toys/Game_34/LightBulbController.h"

#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "toys/Game_34/LightBulb.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {

// Starts an endless launch loop and, beside it, handles taps each frame. A launch takes a bulb
// from its pool or makes one, places it and pushes it; the bulb later parks itself through
// Pooling_Add. A tap that finds a bulb ends its flight, shows a burst from the second pool and
// updates the score, and a timer parks that burst again. Pooled objects are inactive, and taking
// one out activates it.
void LightBulbController::Start() {
  StartCoroutine(CallOpen());
  ToyShell::ShowBanner();
}

// Ends the launch loop and any burst timers still waiting, as they would resume on this object.
void LightBulbController::OnDestroy() { StopAllCoroutines(); }

void LightBulbController::Update() {
  if (Input::GetMouseButtonDown(0)) Tap();
}

// The first bulb comes after one second, not at once. With a launch each second and flights of
// four, about four or five bulbs are in use at a time, and the pool supplies the rest of the
// launches.
Routine LightBulbController::CallOpen() {
  co_await WaitForSeconds{kLaunchSeconds};
  for (;;) {
    OnSpawn(Random::Range(0, 2) == 0);
    co_await WaitForSeconds{kLaunchSeconds};
  }
}

void LightBulbController::OnSpawn(bool isLeft) {
  const GameObject* spawn = (isLeft ? leftSpawn : rightSpawn).Get();
  // Without a launch point or a bulb this launch is skipped, and the loop tries again a second
  // later.
  GameObject* bulb = spawn ? GetPoolObj() : nullptr;
  if (!bulb) return;
  bulb->transform().SetPosition(spawn->transform().Position());
  if (Rigidbody* body = bulb->GetComponent<Rigidbody>())
    body->AddForce(spawn->transform().Forward() * Random::Range(minSpeed, maxSpeed), ForceMode::Force);
}

// Takes the oldest entry first. Returns null when nothing usable is left, which tells the caller
// to make a new object.
GameObject* LightBulbController::TakeParked(std::vector<Ref<GameObject>>& pool) {
  while (!pool.empty()) {
    Ref<GameObject> parked = pool.front();
    pool.erase(pool.begin());
    if (parked) return parked.Get();  // one destroyed meanwhile is dropped
  }
  return nullptr;
}

GameObject* LightBulbController::GetPoolObj() {
  if (GameObject* parked = TakeParked(poolObjs)) {
    // Activation runs the bulb's OnEnable, which starts its flight timer, so the caller should
    // place and push it straight away.
    parked->SetActive(true);
    return parked;
  }
  return Resources::Instantiate(pf_lightBulb);
}

GameObject* LightBulbController::GetPoolingObject(const vec3& position) {
  if (GameObject* parked = TakeParked(poolPar)) {
    // Moved while still inactive, so the burst never appears at its previous place.
    parked->transform().SetPosition(position);
    parked->SetActive(true);
    return parked;
  }
  GameObject* burst = Resources::Instantiate(pf_parShatter);
  if (burst) burst->transform().SetPosition(position);
  return burst;
}

// The caller deactivates the object first and adds it once; neither is checked here.
void LightBulbController::Pooling_Add(bool isParticle, GameObject& obj) {
  (isParticle ? poolPar : poolObjs).emplace_back(&obj);
}

void LightBulbController::Tap() {
  if (!mainCamera) return;
  RaycastHit hit;
  if (!Physics::Raycast(mainCamera->ScreenPointToRay(Input::MousePosition()), hit, kTapRange, layerCheck)) return;
  // Only a bulb can be smashed; anything else on the layer is no hit at all.
  LightBulb* bulb = hit.gameObject() ? hit.gameObject()->GetComponent<LightBulb>() : nullptr;
  if (!bulb) return;
  // The bulb is inactive and pooled from here on; the burst uses the point stored in `hit`, not
  // the bulb's position.
  bulb->Action();
  if (GameObject* burst = GetPoolingObject(hit.point)) {
    // A reused burst has already played, so each of its systems is started again explicitly.
    for (ParticleSystem* glass : burst->GetComponentsInChildren<ParticleSystem>()) glass->Play();
    StartCoroutine(DisableAfterTime(burst));
  }
  // The score counts the smashed bulb even if no burst could be made.
  ++number;
  if (numberText) numberText->text = std::to_string(number);
  ToyShell::PlayOneShot(audioSource.Get(), audio_Shatter);
  ToyShell::Haptic();
}

// The reference is taken by value, so it lives as long as the routine, and a burst destroyed
// during the three seconds is noticed and not pooled.
Routine LightBulbController::DisableAfterTime(Ref<GameObject> obj) {
  co_await WaitForSeconds{kBurstSeconds};
  if (!obj) co_return;
  obj->SetActive(false);
  Pooling_Add(true, *obj);
}

// Scene settings are written with the plain call, and values that change during play go through
// State.
void LightBulbController::DescribeFields(FieldWriter& w) const {
  w("leftSpawn", leftSpawn);
  w("rightSpawn", rightSpawn);
  w("minSpeed", minSpeed);
  w("maxSpeed", maxSpeed);
  w("pf_lightBulb", pf_lightBulb);
  w("pf_parShatter", pf_parShatter);
  w("mainCamera", mainCamera);
  w("layerCheck", layerCheck.value);
  w("numberText", numberText);
  w("audioSource", audioSource);
  w("audio_Shatter", audio_Shatter);
  w.State("poolObjs", poolObjs);
  w.State("poolPar", poolPar);
  w.State("number", number);
}

}  // namespace vindra
