// Breaking a prop into its chunks.
#include "toys/Game_21/destruction.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/graphics/Renderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "toys/Game_21/BrokenController.h"
#include "toys/Kit/ToyShell.h"

namespace vindra::game21 {

// A placed prop waits here for its break: the timer set at the start, a collision or a direct call
// all lead to Crushing. That swaps the whole prop for its chunks, reports the first break to
// BrokenController and schedules DestructObject. Delayed calls go by name, so the names in the
// message table must match those given to Invoke.
void destruction::Start() {
  if (AutoDestroy) Invoke("Crushing", AutoDestTime);
  if (auto* source = GetComponent<AudioSource>()) source->SetPitch(Random::Range(0.7f, 1.1f));
  for (const Ref<GameObject>& part : HidingObjs)
    if (part) part->SetActive(true);
}

void destruction::OnCollisionEnter(const Collision& collision) {
  const GameObject* other = collision.gameObject;
  if (other && (other->CompareTag("Destroyer") || other->CompareTag("Pickup"))) Crushing();
}

void destruction::Crushing() {
  // Must be read before Health is cleared. If a tap breaks one prop of three and the timer then
  // breaks it again, the count still goes from 3 to 2 just once.
  const bool firstBreak = Health > 0;
  Health = 0;
  for (const Ref<GameObject>& part : HidingObjs)
    if (part) part->SetActive(false);
  if (FX) FX->SetActive(true);
  if (auto* source = GetComponent<AudioSource>(); source && ToyShell::SoundOn()) source->Play();
  // The parts are switched off one by one because the root has to stay active: the chunks and the
  // dust are its children, and the crash plays from its audio source.
  if (auto* renderer = GetComponent<Renderer>()) renderer->SetEnabled(false);
  if (auto* collider = GetComponent<Collider>()) collider->SetEnabled(false);
  if (auto* body = GetComponent<Rigidbody>()) body->SetKinematic(true);
  for (const Ref<GameObject>& chunk : Chunks) {
    if (!chunk) continue;
    // Activated first, so that the chunk's body is in the simulation when the forces arrive.
    chunk->SetActive(true);
    auto* body = chunk->GetComponent<Rigidbody>();
    if (!body) continue;
    body->AddRelativeForce(vec3(0, 0, 1) * -ExplosionForce);
    body->AddRelativeTorque(vec3(0, 0, 1) * (-ChunksRotation * Random::Range(-5.0f, 5.0f)));
    body->AddRelativeTorque(vec3(1, 0, 0) * (-ChunksRotation * Random::Range(-5.0f, 5.0f)));
  }
  if (DestroyAftertime) Invoke("DestructObject", time);
  if (!firstBreak) return;
  // Comes last, once this prop is fully broken, since the controller may act on the new count at
  // once. A prop used without a controller still breaks.
  if (BrokenController* controller = BrokenController::Instance())
    controller->SetNumber_Total(controller->Number_Total() - 1);
}

void destruction::DestructObject() { Destroy(&gameObject()); }

const MessageTable* destruction::Messages() const {
  static const MessageTable table =
      MessageTable().On("Crushing", &destruction::Crushing).On("DestructObject", &destruction::DestructObject);
  return &table;
}

void destruction::DescribeFields(FieldWriter& w) const {
  w("Chunks", Chunks);
  w("HidingObjs", HidingObjs);
  w.State("Health", Health);
  w("ExplosionForce", ExplosionForce);
  w("ChunksRotation", ChunksRotation);
  w("DestroyAftertime", DestroyAftertime);
  w("time", time);
  w("FX", FX);
  w("AutoDestroy", AutoDestroy);
  w("AutoDestTime", AutoDestTime);
}

}  // namespace vindra::game21
