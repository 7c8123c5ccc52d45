// The xylophone's finger: while it is down, the bar under it sounds each time the finger comes
// onto it from another bar or from above; resting on one bar does not repeat its note. Bars are
// told apart by their objects, so two bars that share a name still sound in turn.
#pragma once

#include "core/SceneSingleton.h"
#include "engine/core/Object.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace vindra {
class Camera;
class GameObject;
}  // namespace vindra

namespace vindra::game51 {

class XylophoneController : public SceneSingleton<XylophoneController> {
 public:
  float _rangeCheck = 50;
  LayerMask _layerCheck = LayerMask::Everything();
  Camera* mainCamera = nullptr;

  void Start() override;
  void Update() override;
  // One pointer step: a ray while the finger is down, the selection cleared when it lifts.
  void OnTap();

  void DescribeFields(FieldWriter& w) const override;

 private:
  void Select(GameObject& bar);

  Ray _rayCheck;
  RaycastHit _rayHit;
  Ref<GameObject> _currentSelect;  // the bar's object; empty while the finger is up
};

}  // namespace vindra::game51
