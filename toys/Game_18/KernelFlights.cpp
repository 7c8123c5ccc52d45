// The flight pool.
#include "toys/Game_18/KernelFlights.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/graphics/SceneKit.h"

namespace vindra {

// Throws copies of popped kernels from a pool that grows on demand up to poolSize and is then
// reused in turn. Launch takes a flight and gives it the kernel's pose, material and a random
// throw; Update moves the active ones and hides each when its lifetime is over, leaving the object
// for a later Launch.
KernelFlights::Flight& KernelFlights::Take() {
  if (static_cast<int>(_flights.size()) < poolSize) {
    // At the top level, so that the cob's own moves leave them alone.
    MeshRenderer* piece = MakeMeshObject("Flying kernel", mesh, nullptr);
    _flights.push_back({&piece->gameObject()});
    return _flights.back();
  }
  // The slots were filled in launch order, so going round them gives the oldest launch, whether or
  // not it is still in the air.
  Flight& flight = _flights[_next];
  _next = (_next + 1) % _flights.size();
  return flight;
}

void KernelFlights::Launch(const Transform& kernel, const std::shared_ptr<Material>& material, const vec3& axis) {
  // Without the pool size test, Take would index an empty vector.
  if (!mesh || poolSize <= 0) return;
  Flight& flight = Take();
  if (!flight.piece) return;
  GameObject& piece = *flight.piece;
  piece.transform().SetPosition(kernel.Position());
  piece.transform().SetRotation(kernel.Rotation());
  // World scale, which fits as a local scale because the piece has no parent.
  flight.scale = kernel.LossyScale();
  piece.transform().SetLocalScale(flight.scale);
  if (MeshRenderer* renderer = piece.GetComponent<MeshRenderer>()) renderer->SetSharedMaterial(material);
  vec3 outward = kernel.Position() - axis;
  outward.y = 0;
  // A kernel on the axis has no outward direction and normalizing it would divide by zero, so it
  // flies to the front.
  outward = glm::length(outward) > 1e-4f ? glm::normalize(outward) : vec3(0, 0, -1);
  flight.velocity = outward * _random.Range(5.0f, 9.0f) + vec3(_random.Range(-2.0f, 2.0f), _random.Range(4.0f, 9.0f), 0);
  flight.spin = _random.InsideUnitSphere() * 900.0f;
  flight.age = 0;
  piece.SetActive(true);
}

int KernelFlights::InFlight() const {
  return static_cast<int>(std::count_if(_flights.begin(), _flights.end(),
                                        [](const Flight& f) { return f.piece && f.piece->ActiveSelf(); }));
}

void KernelFlights::Update() {
  const float dt = Time::DeltaTime();
  for (Flight& flight : _flights) {
    if (!flight.piece || !flight.piece->ActiveSelf()) continue;
    flight.age += dt;
    if (flight.age >= lifetime) {
      flight.piece->SetActive(false);
      continue;
    }
    Transform& t = flight.piece->transform();
    flight.velocity.y -= gravity * dt;
    t.SetPosition(t.Position() + flight.velocity * dt);
    t.Rotate(flight.spin * dt, Space::World);
    // Shrinks away over the last third of its flight.
    t.SetLocalScale(flight.scale * Math::Clamp01((lifetime - flight.age) / (lifetime / 3)));
  }
}

void KernelFlights::DescribeFields(FieldWriter& w) const {
  w("poolSize", poolSize);
  w("lifetime", lifetime);
  w("gravity", gravity);
  w("mesh", mesh);
  w.Show("inFlight", InFlight());
}

}  // namespace vindra
