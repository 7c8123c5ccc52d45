// Throws, the crash and the clearing of throws.
#include "toys/Game_26/DragPlate.h"

#include "engine/core/ObjectLifecycle.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "toys/Kit/PieceSweep.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {

// A press casts a ray from the pointer, and if it hits, Drag throws a random plate from posStart
// towards the point. Each throw joins the back of _throws with a time to be cleared, and
// KeepPieces adds the shards of a broken plate to its throw. ClearDue runs every frame and clears
// throws from the front, the oldest first.
void DragPlate::Start() { ToyShell::ShowBanner(); }

void DragPlate::Update() {
  if (Input::GetMouseButtonDown(0)) Drag();
  ClearDue();
}

void DragPlate::Drag() {
  if (!mainCamera) return;
  ray = mainCamera->ScreenPointToRay(Input::MousePosition());
  if (!Physics::Raycast(ray, raycastHit, rangeCheck, layerCheck)) return;
  Throw thrown;
  GameObject* plate = nullptr;
  // The upper bound is excluded, so this is an even choice between 0 and 1. A plate from
  // lstPlatesShredd gets a parent of its own, and removing that parent takes whatever is still
  // under it.
  if (Random::Range(0, 2) == 1) {
    GameObject* parent = GameObject::Create("Parent");
    plate = MakePlate(lstPlatesShredd, &parent->transform());
    thrown.removed = parent;
  } else {
    plate = MakePlate(lstPlates, nullptr);
    thrown.removed = plate;
  }
  // No template or a failed load: the parent may already exist by now and would otherwise be left
  // behind empty.
  if (!plate) {
    if (thrown.removed) Destroy(thrown.removed.Get());
    return;
  }
  if (Rigidbody* body = plate->GetComponent<Rigidbody>()) {
    // The direction is not normalised, so a farther point gives a stronger push. The spin is about
    // the plate's own axis, which MakePlate has already turned at random.
    body->AddForce((raycastHit.point - posStart) * speed * Time::DeltaTime(), ForceMode::Force);
    body->SetAngularVelocity(plate->transform().Up() * spin);
  }
  thrown.plate = plate;
  thrown.clearAt = Time::NowPrecise() + kClearSeconds;
  _throws.push_back(std::move(thrown));
  // At least one throw is kept, even with maxThrows at 0 or below, so the new plate is not cleared
  // at once. With a limit of 5, the sixth throw clears the first.
  while (_throws.size() > static_cast<size_t>(std::max(1, maxThrows))) {
    Clear(_throws.front());
    _throws.pop_front();
  }
}

GameObject* DragPlate::MakePlate(const std::vector<std::string>& templates, Transform* parent) const {
  // An empty list has no valid index to draw, so it must be caught before the random pick.
  if (templates.empty()) return nullptr;
  const std::string& path = templates[Random::Range(0, static_cast<int>(templates.size()))];
  // Placed before its body joins physics, so that it starts where it is thrown from.
  ConstructionScope placeFirst;
  GameObject* plate = Resources::Instantiate(path, parent);
  if (!plate) return nullptr;
  plate->transform().SetPosition(posStart);
  plate->transform().SetRotation(Random::RotationUniform());
  return plate;
}

void DragPlate::PlaySound() {
  if (audioSource && audioSource->clip) audioSource->PlayOneShot(audioSource->clip);
}

// Finds the throw by its plate. If that throw has already been cleared, nothing matches and the
// shards are not recorded.
void DragPlate::KeepPieces(const GameObject& plate, const std::vector<GameObject*>& pieces) {
  for (Throw& thrown : _throws) {
    if (thrown.plate != &plate) continue;
    for (GameObject* piece : pieces) thrown.pieces.emplace_back(piece);
    return;
  }
}

// A throw starts to shrink away just before its time, so that it is gone at its time. A shard that
// got out of the room goes at once.
void DragPlate::ClearDue() {
  for (Throw& thrown : _throws)
    for (const Ref<GameObject>& piece : thrown.pieces)
      if (piece && piece->transform().Position().y < fallenHeight) PieceSweep::SweepAway(*piece);
  const double now = Time::NowPrecise();
  // Every throw gets the same delay, so the front is always the next one due and the loop can stop
  // at the first that is not.
  while (!_throws.empty() && _throws.front().clearAt - PieceSweep::kSweepSeconds <= now) {
    Clear(_throws.front());
    _throws.pop_front();
  }
}

// Shards and plates may be destroyed before their time, so each Ref is tested first. The caller
// must then drop the entry from _throws.
void DragPlate::Clear(Throw& thrown) {
  for (const Ref<GameObject>& piece : thrown.pieces)
    if (piece) PieceSweep::SweepAway(*piece);
  if (thrown.plate) PieceSweep::SweepAway(*thrown.plate);
  if (thrown.removed) Destroy(thrown.removed.Get());
}

void DragPlate::DescribeFields(FieldWriter& w) const {
  w("lstPlates", lstPlates);
  w("lstPlatesShredd", lstPlatesShredd);
  w("posStart", posStart);
  w("speed", speed);
  w("mainCamera", mainCamera);
  w("layerCheck", layerCheck.value);
  w("rangeCheck", rangeCheck);
  w("audioSource", audioSource);
  w("spin", spin);
  w("maxThrows", maxThrows);
  w("fallenHeight", fallenHeight);
  w.Show("ray", std::vector<vec3>{ray.origin, ray.direction});
  w.Show("raycastHit", std::vector<vec3>{raycastHit.point});
  w.Show("throws", _throws.size());
}

}  // namespace vindra
