// Cutting and shattering a sandbox object.
#include "toys/Sandbox/Breakable.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipCache.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/geometry/ConvexHull.h"
#include "engine/geometry/ConvexSplitter.h"
#include "engine/geometry/SliceJob.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/SceneKit.h"
#include "engine/input/Input.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "toys/Kit/ToyShell.h"

namespace vindra::sandbox {

// Kept as the full size, because RestoreWhole shrinks the transform and needs a scale to grow back
// to.
void Breakable::Awake() { _scale = transform().LocalScale(); }

void Breakable::Update() {
  // Only a slice sets `_pending`, since its result arrives later; a shatter is finished within the
  // call.
  if (_pending || !Input::GetMouseButtonDown(0)) return;
  Camera* camera = Camera::Main();
  RaycastHit hit;
  if (!camera || !Physics::Raycast(camera->ScreenPointToRay(Input::MousePosition()), hit, 50.0f)) return;
  if (hit.gameObject() == &gameObject()) Break(hit.point);
}

void Breakable::Break(const vec3& worldPoint) {
  // Counted before the parity test, so the first tap gives 1 and slices, and the second gives 2
  // and shatters. A slice that yields nothing still counts, so the tap after it shatters.
  ++breaks;
  ToyShell::PlayOneShot(GetComponent<AudioSource>(), Clips::Get(breaks % 2 ? "knife_slice" : "crack"));
  if (breaks % 2)
    Slice(worldPoint);
  else
    Shatter(worldPoint);
}

void Breakable::Slice(const vec3& worldPoint) {
  auto mesh = std::make_shared<const MeshData>(GetComponent<MeshFilter>()->sharedMesh->Data());
  // The plane has to be in the mesh's own space, so the world hit point is converted first.
  vec3 local = transform().InverseTransformPoint(worldPoint);
  // Mostly along local x, with a y part of at most 0.3, so the cut leans no more than about 17
  // degrees.
  vec3 normal = glm::normalize(vec3(1, Random::Range(-0.3f, 0.3f), 0));
  _pending = true;
  SliceMeshAsync(mesh, Plane::FromNormalAndPoint(normal, local), {}, [this, normal](std::optional<SliceResult> cut) {
    // Cleared before the result is checked, so a cut that fails leaves the object whole and ready
    // for another tap.
    _pending = false;
    if (!cut) return;
    vec3 push = transform().TransformDirection(normal) * 1.5f;
    SpawnPiece(std::move(cut->upper), 0.5f, push);
    SpawnPiece(std::move(cut->lower), 0.5f, -push);
    Regrow();
  });
}

void Breakable::Shatter(const vec3& worldPoint) {
  ConvexHull hull = ConvexHull::FromPoints(GetComponent<MeshFilter>()->sharedMesh->Vertices());
  vec3 local = transform().InverseTransformPoint(worldPoint);
  std::vector<Plane> planes;
  // All the planes pass through the tapped point, so the cracks meet there. Four such planes
  // divide space into at most 14 regions.
  for (int i = 0; i < 4; ++i) planes.push_back(Plane::FromNormalAndPoint(Random::OnUnitSphere(), local));
  for (ConvexPiece& piece : SplitConvexHull(hull, planes)) {
    // The upward 0.2 is added before normalizing, so it tilts the direction but leaves the length
    // at 2.
    vec3 outward = glm::normalize(piece.centroid - local + vec3(0, 0.2f, 0)) * 2.0f;
    // Mass follows the piece's volume, with a floor of 0.05 so that slivers don't end up almost
    // weightless.
    SpawnPiece(std::move(piece.mesh), std::max(0.05f, piece.volume), transform().TransformDirection(outward));
  }
  Regrow();
}

void Breakable::SpawnPiece(MeshData mesh, float mass, const vec3& push) {
  // The collider's copy must be made before the next line moves `mesh` away.
  auto shared = std::make_shared<const MeshData>(mesh);
  MeshRenderer* r = MakeMeshObject(gameObject().name + " piece", std::move(mesh), outside);
  r->SetSharedMaterials({outside, inside});
  // The piece's vertices are still in this object's space, so taking over its position, rotation
  // and scale puts the piece exactly where it was in the whole.
  r->transform().SetPosition(transform().Position());
  r->transform().SetRotation(transform().Rotation());
  r->transform().SetLocalScale(_scale);
  auto* collider = r->gameObject().AddComponent<MeshCollider>();
  collider->SetConvex(true);
  collider->SetSharedMesh(shared);
  auto* body = r->gameObject().AddComponent<Rigidbody>();
  body->SetMass(mass);
  body->AddForce(push, ForceMode::VelocityChange);
  // Pieces outlast the wait by two seconds: at the default of 4, the object starts to return at 4
  // seconds and they go at 6.
  Destroy(&r->gameObject(), regrowSeconds + 2);
}

// The whole object hides while its pieces fall, then grows back.
void Breakable::Regrow() {
  GetComponent<MeshRenderer>()->SetEnabled(false);
  if (Collider* c = GetComponent<Collider>()) c->SetEnabled(false);
  // This is the name registered in Messages, not the method's name; the two strings must stay the
  // same.
  Invoke("Restore", regrowSeconds);
}

void Breakable::RestoreWhole() {
  // Shrunk before the renderer comes back on, so the object doesn't flash up at full size. OutBack
  // then carries it slightly past `_scale` before it settles.
  transform().SetLocalScale(_scale * 0.05f);
  GetComponent<MeshRenderer>()->SetEnabled(true);
  if (Collider* c = GetComponent<Collider>()) c->SetEnabled(true);
  Tweens::DOScale(transform(), _scale, 0.6f).SetEase(Ease::OutBack);
}

const MessageTable* Breakable::Messages() const {
  static const MessageTable table = MessageTable().On("Restore", &Breakable::RestoreWhole);
  return &table;
}

void Breakable::DescribeFields(FieldWriter& w) const {
  w("breaks", breaks);
  w("regrowSeconds", regrowSeconds);
  w("_pending", _pending);
}

}  // namespace vindra::sandbox
