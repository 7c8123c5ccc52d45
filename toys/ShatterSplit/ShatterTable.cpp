// Taps, sweeping and renewal on the shatter table.
#include "toys/ShatterSplit/ShatterTable.h"

#include "engine/core/ObjectLifecycle.h"
#include "engine/core/Objects.h"
#include "engine/core/Resources.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "toys/Kit/PieceSweep.h"
#include "toys/Kit/ShatterTool.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {

namespace {
constexpr float kPopInSeconds = 0.5f;
}  // namespace

void ShatterTable::Start() {
  ToyShell::ShowBanner();
  Renew();
}

void ShatterTable::Update() {
  // A release in the frame of the next press ends the earlier stroke, so it goes first.
  const bool again = Input::ReleasedAndPressedAgain(0);
  if (again) HandleTap();
  if (Input::GetMouseButtonDown(0)) _pressPosition = Input::MousePosition();
  if (Input::GetMouseButtonUp(0) && !again) HandleTap();
  if (!_renewing && AllBroken()) {
    _renewing = true;
    Invoke("Renew", renewDelay);
  }
  SweepPieces();
}

void ShatterTable::HandleTap() {
  const vec3 release = Input::ReleasePosition();
  if (glm::distance(release, _pressPosition) > tapSlop) return;
  // A tap is not a line: the line split must not cut along the finger's wobble.
  if (MouseSplit* split = lineSplit.Get()) split->started = false;
  const EventSystem* events = EventSystem::Current();
  if (!camera || (events && events->IsPointerOverGameObject())) return;
  RaycastHit hit;
  if (!Physics::Raycast(camera->ScreenPointToRay(release), hit)) return;
  GameObject& target = hit.collider->gameObject();
  if (target.GetComponent<ShatterTool>()) target.SendMessage("Shatter", hit.point);
}

bool ShatterTable::AllBroken() const {
  for (const Ref<GameObject>& whole : _whole)
    if (whole) return false;
  return true;
}

void ShatterTable::SweepPieces() {
  if (!breakables) return;
  std::vector<GameObject*> pieces;
  for (Transform* child : breakables->transform().Children()) {
    GameObject& object = child->gameObject();
    bool isWhole = false;
    for (const Ref<GameObject>& whole : _whole) isWhole |= whole == &object;
    if (!isWhole && !object.IsDestroyRequested()) pieces.push_back(&object);
  }
  // Children are in creation order, so the oldest pieces go first.
  const size_t excess = pieces.size() > static_cast<size_t>(maxPieces) ? pieces.size() - maxPieces : 0;
  for (size_t i = 0; i < pieces.size(); ++i)
    if (i < excess || pieces[i]->transform().Position().y < fallenHeight || IsDust(*pieces[i])) PieceSweep::SweepAway(*pieces[i]);
}

bool ShatterTable::IsDust(const GameObject& piece) const {
  const Rigidbody* body = piece.GetComponent<Rigidbody>();
  return body && body->Mass() < dustMass;
}

void ShatterTable::Renew() {
  if (!breakables) return;
  std::vector<Transform*> children = breakables->transform().Children();
  for (Transform* child : children) PieceSweep::SweepAway(child->gameObject());
  _whole.clear();
  // Out of physics before they wake, so that no collider is built for their tiny first size.
  ConstructionScope wakeWhenConfigured;
  for (const std::string& path : templates) {
    GameObject* object = Resources::Instantiate(path, &breakables->transform());
    if (!object) continue;
    _whole.emplace_back(object);
    // It grows in place, and joins physics at full size.
    const vec3 scale = object->transform().LocalScale();
    object->transform().SetLocalScale(scale * 0.05f);
    PieceSweep::SetPhysical(*object, false);
    Tweens::DOScale(object->transform(), scale, kPopInSeconds)
        .SetEase(Ease::OutBack)
        .OnComplete([grown = Ref<GameObject>(object)] {
          if (grown) PieceSweep::SetPhysical(*grown, true);
        });
  }
  _renewing = false;
}

const MessageTable* ShatterTable::Messages() const {
  static const MessageTable table = MessageTable().On("Renew", &ShatterTable::Renew);
  return &table;
}

void ShatterTable::DescribeFields(FieldWriter& w) const {
  w("camera", camera);
  w("lineSplit", lineSplit);
  w("breakables", breakables);
  w("templates", templates);
  w("tapSlop", tapSlop);
  w("renewDelay", renewDelay);
  w("maxPieces", maxPieces);
  w("fallenHeight", fallenHeight);
  w("dustMass", dustMass);
  w("_whole", _whole);
  w("_renewing", _renewing);
}

}  // namespace vindra
