// The breakables: a set of props stands at fixed points, each drawn from the templates; a tap
// breaks the prop under it, and once the whole set has broken a fresh one is placed 2 s later.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace vindra {
class Camera;
class GameObject;
}  // namespace vindra

namespace vindra::game21 {

class BrokenController : public Component {
 public:
  static constexpr float kNextSetDelay = 2;
  // Sets whose props may still lie about: the current one and the one before. Older props are
  // removed when a set is placed, so that debris never piles up, whatever the props' own timers.
  static constexpr size_t kSetsKept = 2;

  // The controller of the open scene, set when it starts.
  static BrokenController* Instance() { return s_instance.Get(); }

  std::vector<Ref<GameObject>> _transPoint;  // where props stand
  std::vector<std::string> _objCreates;      // template paths (Resources)
  bool isPlay = false;                       // taps are accepted

  void Configure(Camera& mainCamera, LayerMask layerCheck, float rangeCheck);
  int Number_Total() const { return number_Total; }
  // At 0 or less, while the set is still in play: taps stop and the next set comes 2 s later.
  void SetNumber_Total(int value);
  size_t PropCount() const;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnReset();

  const MessageTable* Messages() const override;
  void DescribeFields(FieldWriter& w) const override;

 private:
  void RemoveSet(std::vector<Ref<GameObject>>& set);

  static inline Ref<BrokenController> s_instance;

  LayerMask _layerCheck = LayerMask::Everything();
  float _rangeCheck = 100;
  Camera* _mainCamera = nullptr;
  int number_Total = 0;  // props of the current set not yet broken
  Ray _ray;
  RaycastHit _raycasthit;
  std::deque<std::vector<Ref<GameObject>>> _sets;  // newest last
  bool _started = false;
  bool _debrisCollidedBefore = true;  // the world's setting, given back when the table is left
};

}  // namespace vindra::game21
