// Body helpers and the event recorder of the physics tests.
#include "PhysicsFixture.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"

namespace vindra::test {

// Turns physics callbacks into plain records and builds box objects for the tests. Each record
// copies the other object's name and the current frame number during the callback, so it can be
// read long after the contact has ended.
void EventRecorder::Add(const char* kind, const Collision& c) {
  events.push_back({kind, c.gameObject->name, Engine::Get().time.frameCount, glm::length(c.impulse), c.relativeVelocity,
                    c.ContactCount()});
}

void EventRecorder::Add(const char* kind, Collider& other) {
  // Impulse, velocity and contacts keep their zero defaults.
  events.push_back({kind, other.gameObject().name, Engine::Get().time.frameCount});
}

GameObject* PhysicsFixture::Box(const std::string& name, const vec3& position, const vec3& size, Kind kind, bool trigger) {
  GameObject* go = GameObject::Create(name);
  go->transform().SetPosition(position);
  auto* box = go->AddComponent<BoxCollider>();
  box->SetSize(size);
  box->SetTrigger(trigger);
  // Static boxes get no Rigidbody, so Body() cannot be used on them.
  if (kind != Kind::Static) go->AddComponent<Rigidbody>()->SetKinematic(kind == Kind::Kinematic);
  return go;
}

}  // namespace vindra::test
