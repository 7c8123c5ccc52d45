// One bubble of the bubble field: a press pops it one way only, sinking its dome into the popped
// shape and switching its collider off until the field refills.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "toys/Kit/PressMorph.h"

namespace vindra {
class Collider;
class Mesh;
class MeshFilter;
}  // namespace vindra

namespace vindra::game21 {

class Bubble : public Component {
 public:
  static constexpr float kPopDuration = 0.15f;

  std::shared_ptr<Mesh> _targetMesh_1;  // the popped shape: the same vertices in the same order
  Collider* boxCollider = nullptr;
  MeshFilter* meshFilter = nullptr;
  bool isDone = false;  // popped

  void Start() override;
  void Update() override;

  void OnEnter();
  void OnReset();
  bool IsChanging() const { return _morph.isChange; }

  void DescribeFields(FieldWriter& w) const override;

 private:
  PressMorph _morph;
};

}  // namespace vindra::game21
