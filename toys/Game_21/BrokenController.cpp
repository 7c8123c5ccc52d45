// Placing sets of props and breaking them under the finger.
#include "toys/Game_21/BrokenController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "toys/Game_21/Props.h"
#include "toys/Kit/ToyShell.h"

namespace vindra::game21 {

void BrokenController::Configure(Camera& mainCamera, LayerMask layerCheck, float rangeCheck) {
  _mainCamera = &mainCamera;
  _layerCheck = layerCheck;
  _rangeCheck = rangeCheck;
}

// A prop broken twice used to lower the count twice, and each time it reached 0 or less another
// set was ordered: one extra break multiplied the sets. Only the set in play orders the next.
void BrokenController::SetNumber_Total(int value) {
  number_Total = value;
  if (value > 0 || !isPlay) return;
  isPlay = false;
  Invoke("OnReset", kNextSetDelay);
}

size_t BrokenController::PropCount() const {
  size_t count = 0;
  for (const auto& set : _sets)
    for (const Ref<GameObject>& prop : set) count += prop && !prop->IsDestroyRequested();
  return count;
}

void BrokenController::Start() {
  s_instance = this;
  ToyShell::ShowBanner();
  _started = true;
  OnReset();
}

// Shown again after another activity: a fresh set (what stood there went with the leaving).
// Chunks meet the table and the floor but not each other: a heap of them costs a fraction.
void BrokenController::OnEnable() {
  s_instance = this;
  _debrisCollidedBefore = !Physics::GetIgnoreLayerCollision(kDebrisLayer, kDebrisLayer);
  Physics::IgnoreLayerCollision(kDebrisLayer, kDebrisLayer, true);
  if (_started) OnReset();
}

void BrokenController::OnDisable() {
  Physics::IgnoreLayerCollision(kDebrisLayer, kDebrisLayer, !_debrisCollidedBefore);
  CancelInvoke();
  isPlay = false;
  for (auto& set : _sets) RemoveSet(set);
  _sets.clear();
}

void BrokenController::Update() {
  if (!isPlay || !_mainCamera || !Input::GetMouseButtonDown(0)) return;
  _ray = _mainCamera->ScreenPointToRay(Input::MousePosition());
  if (!Physics::Raycast(_ray, _raycasthit, _rangeCheck, _layerCheck)) return;
  ToyShell::Haptic();
  GameObject* hit = _raycasthit.gameObject();
  if (hit->CompareTag("Pickup")) hit->transform().Root()->gameObject().SendMessage("Crushing");
}

void BrokenController::OnReset() {
  while (_sets.size() >= kSetsKept) {
    RemoveSet(_sets.front());
    _sets.pop_front();
  }
  number_Total = static_cast<int>(_transPoint.size());
  std::vector<Ref<GameObject>>& set = _sets.emplace_back();
  for (const Ref<GameObject>& point : _transPoint) {
    if (!point || _objCreates.empty()) continue;
    const std::string& path = _objCreates[static_cast<size_t>(Random::Range(0, static_cast<int>(_objCreates.size())))];
    if (GameObject* prop = Resources::Instantiate(path)) {
      prop->transform().SetPosition(point->transform().Position());
      prop->transform().SetRotation(quat(1, 0, 0, 0));
      set.push_back(prop);
    }
  }
  isPlay = true;
}

void BrokenController::RemoveSet(std::vector<Ref<GameObject>>& set) {
  for (const Ref<GameObject>& prop : set)
    if (prop) Destroy(prop.Get());
  set.clear();
}

const MessageTable* BrokenController::Messages() const {
  static const MessageTable table = MessageTable().On("OnReset", &BrokenController::OnReset);
  return &table;
}

void BrokenController::DescribeFields(FieldWriter& w) const {
  w("_layerCheck", _layerCheck.value);
  w("_rangeCheck", _rangeCheck);
  w("_mainCamera", _mainCamera);
  w("_transPoint", _transPoint);
  w("_objCreates", _objCreates);
  w.State("number_Total", number_Total);
  w.Show("_ray", std::vector<vec3>{_ray.origin, _ray.direction});
  w("_raycasthit", _raycasthit.collider);
  w("isPlay", isPlay);
  w.Show("props", PropCount());
}

}  // namespace vindra::game21
