// The kernel's pop and reset.
#include "toys/Game_18/Corn.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/PrimitiveColliders.h"

namespace vindra {

// Pops a kernel by switching off its renderer and collider while its object stays active, and
// undoes that on a reset. OnHit arrives as a message through the table; OnReset is called
// directly.
void Corn::Awake() {
  _renderer = GetComponent<MeshRenderer>();
  _boxCollider = GetComponent<BoxCollider>();
}

void Corn::OnHit() {
  if (_par) _par->Play();
  if (_renderer) _renderer->SetEnabled(false);
  if (_boxCollider) _boxCollider->SetEnabled(false);
}

void Corn::OnReset() {
  // Runs before the first hit when the controller starts, so an unset _par is filled in time for
  // the burst.
  if (!_par) _par = GetComponent<ParticleSystem>();
  if (_renderer) _renderer->SetEnabled(true);
  if (_boxCollider) _boxCollider->SetEnabled(true);
}

const MessageTable* Corn::Messages() const {
  static const MessageTable table = MessageTable().On("OnHit", &Corn::OnHit);
  return &table;
}

void Corn::DescribeFields(FieldWriter& w) const {
  w("_par", _par);
  w.State("_renderer", _renderer);
  w.State("_boxCollider", _boxCollider);
}

}  // namespace vindra
