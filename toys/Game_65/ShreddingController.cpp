// Picking up, dragging, dropping and the clearing.
#include "toys/Game_65/ShreddingController.h"

#include "engine/core/ObjectLifecycle.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "toys/Kit/PieceSweep.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {

namespace {
// Runs the toy's cycle: PutOut places an object in a fresh container, the pointer carries, drags
// and drops it, and ResetAfterTime clears the container and calls PutOut again. A shredding, a
// reset request or a drop that ends unshredded leads to BeginClearing, and IsReset then turns
// further requests away until the clearing runs. _currentShred marks the hold from the moment of
// pick-up, while isDrag follows only once the carry tween completes.
constexpr float kPopInSeconds = 0.35f;
}  // namespace

void ShreddingController::Start() {
  PutOut();
  ToyShell::ShowBanner();
}

void ShreddingController::OnDestroy() { StopAllCoroutines(); }

void ShreddingController::Update() {
  // A press and release within one frame is a press, then a release.
  if (Input::GetMouseButton(0) && _currentShred) {
    // During the carry isDrag is still false, so the tween alone moves the object.
    if (isDrag) Drag();
  } else if (Input::GetMouseButtonDown(0) && !_currentShred) {
    PickUp();
    if (Input::GetMouseButtonUp(0)) Release();
  } else if (Input::GetMouseButtonUp(0)) {
    Release();
  }
}

// Moves the held object by the pointer's change since the last call: screen x goes to world x,
// screen y to world z, and the height stays as the carry left it.
void ShreddingController::Drag() {
  Transform& held = _currentShred->transform();
  const vec3 pointer = Input::MousePosition();
  const vec3 movement = (pointer - mousePosition) * speedMove * Time::DeltaTime();
  vec3 position = held.Position() + vec3(movement.x, 0, movement.y);
  if (pointBotLeft && pointTopRight) {
    // The two corners may be placed either way round; std::clamp needs its lower bound first,
    // hence the min and max.
    const vec3 a = pointBotLeft->transform().Position(), b = pointTopRight->transform().Position();
    position.x = std::clamp(position.x, std::min(a.x, b.x), std::max(a.x, b.x));
    position.z = std::clamp(position.z, std::min(a.z, b.z), std::max(a.z, b.z));
  }
  held.SetPosition(position);
  // Stored even when the position was clamped, so the object turns back as soon as the pointer
  // does, without first making up the overshoot.
  mousePosition = pointer;
  held.Rotate(rotationVector, Space::World);
}

void ShreddingController::PickUp() {
  if (!_mainCamera) return;
  RaycastHit hit;
  if (!Physics::Raycast(_mainCamera->ScreenPointToRay(Input::MousePosition()), hit, _rangeCheck, _layerCheck)) return;
  _currentShred = hit.gameObject();
  // Without a drag point the object is tweened to where it already is, because the tween's
  // completion is what starts the drag.
  const vec3 carryTo = pointDragDefault ? pointDragDefault->transform().Position() : _currentShred->transform().Position();
  _carry = Tweens::DOMove(_currentShred->transform(), carryTo, kCarrySeconds).OnComplete([self = Ref(this)] {
    if (!self) return;
    self->isDrag = true;
    // Taken afresh here, so pointer movement made during the carry does not jolt the object on the
    // first Drag.
    self->mousePosition = Input::MousePosition();
    self->rotationVector = {Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
  });
}

// Also runs when nothing is held; then it just clears the hold state.
void ShreddingController::Release() {
  // A release during the carry ends it: its completion would start a drag that no finger holds.
  _carry.Kill();
  if (GameObject* dropped = _currentShred.Get()) {
    if (Rigidbody* body = dropped->GetComponent<Rigidbody>()) body->SetKinematic(false);
    dropped->SetLayer(kDroppedLayer);
    StartCoroutine(CheckDropped(dropped));
  }
  _currentShred = nullptr;
  isDrag = false;
}

// Holds a Ref, since the object may be destroyed during the wait.
Routine ShreddingController::CheckDropped(Ref<GameObject> dropped) {
  co_await WaitForSeconds{dropCheckSeconds};
  // Shredded, it has gone (its pieces took its place) and its clearing is due already.
  if (dropped && !dropped->IsDestroyRequested() && !IsReset) BeginClearing(0);
}

void ShreddingController::PlaySoundEffect(const std::shared_ptr<const AudioClip>& clip) {
  ToyShell::PlayOneShot(_audioSource.Get(), clip);
}

void ShreddingController::OnShredded(const std::shared_ptr<const AudioClip>& clip) {
  // Pieces can be shredded again and report here too; without this test each would start another
  // clearing.
  if (IsReset) return;
  PlaySoundEffect(clip);
  BeginClearing(kClearSeconds);
}

void ShreddingController::OnReset() {
  if (IsReset) return;
  BeginClearing(kClearSeconds);
}

// Callers test IsReset first. The container is passed along now, so the routine clears the one
// that was current at the request.
void ShreddingController::BeginClearing(float time) {
  IsReset = true;
  StartCoroutine(ResetAfterTime(time, _currentParent));
}

Routine ShreddingController::ResetAfterTime(float time, Ref<GameObject> parent) {
  co_await WaitForSeconds{time};
  IsReset = false;
  // An object still in hand goes with its container; so does the hold on it.
  if (_currentShred && (!parent || _currentShred->transform().IsChildOf(parent->transform()))) {
    // A carry left running would set isDrag after the hold has ended.
    _carry.Kill();
    _currentShred = nullptr;
    isDrag = false;
  }
  if (parent) {
    // The pieces shrink away rather than vanish; the container goes at once.
    for (Transform* child : parent->transform().Children()) PieceSweep::SweepAway(child->gameObject());
    // Takes whatever is still under the container, so the sweep has to come first.
    Destroy(parent.Get());
  }
  PutOut();
}

void ShreddingController::PutOut() {
  if (shreddingObjs.empty()) return;
  const std::string& path = shreddingObjs[Random::Range(0, static_cast<int>(shreddingObjs.size()))];
  GameObject* container = Resources::Instantiate(_parentTrans);
  if (!container) container = GameObject::Create("ShredContainer");
  _currentParent = container;
  ConstructionScope placeFirst;
  GameObject* object = Resources::Instantiate(path, &container->transform());
  // The empty container stays in _currentParent, and the next clearing removes it.
  if (!object) return;
  if (pointStart) object->transform().SetPosition(pointStart->transform().Position());
  // It pops up where it lies, out of physics while it grows.
  const vec3 scale = object->transform().LocalScale();
  // The full scale is read before this line, as the tween needs it as its target: a scale of 1
  // starts at 0.2, overshoots slightly with OutBack and settles at 1.
  object->transform().SetLocalScale(scale * 0.2f);
  PieceSweep::SetPhysical(*object, false);
  // The object may be cleared before the tween ends, so the callback checks its Ref.
  Tweens::DOScale(object->transform(), scale, kPopInSeconds).SetEase(Ease::OutBack).OnComplete([grown = Ref(object)] {
    if (grown) PieceSweep::SetPhysical(*grown, true);
  });
}

void ShreddingController::DescribeFields(FieldWriter& w) const {
  w("_audioSource", _audioSource);
  w("_mainCamera", _mainCamera);
  w("_rangeCheck", _rangeCheck);
  w("_layerCheck", _layerCheck.value);
  w("_parentTrans", _parentTrans);
  w("speedMove", speedMove);
  w("pointStart", pointStart);
  w("pointDragDefault", pointDragDefault);
  w("pointBotLeft", pointBotLeft);
  w("pointTopRight", pointTopRight);
  w("shreddingObjs", shreddingObjs);
  w("dropCheckSeconds", dropCheckSeconds);
  // From here on come values that change during play; those above are settings this class only
  // reads.
  w.State("_currentShred", _currentShred);
  w.State("isDrag", isDrag);
  w.State("mousePosition", mousePosition);
  w.State("rotationVector", rotationVector);
  w.State("_currentParent", _currentParent);
  w.State("IsReset", IsReset);
}

}  // namespace vindra
