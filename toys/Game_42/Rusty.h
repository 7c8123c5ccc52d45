// One rusty nail sticking out of the board: three taps drive it in, 1.5 deeper each, and count it.
// A nail driven home hides inside the wood; a reset brings it back up out of the board.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace vindra {

class BoxCollider;

class Rusty : public Component {
 public:
  static constexpr int kTapsToDrive = 3;
  static constexpr float kSinkPerTap = 1.5f;  // along world +z, into the board

  BoxCollider* boxCollider = nullptr;
  bool isDone = false;
  int numberState = 0;

  void HammerTap();
  // Back at `position` (world), untouched, rising out of the wood.
  void OnReset(const vec3& position);

  void DescribeFields(FieldWriter& w) const override;

 private:
  // The drawn nail: a child whose rise at a reset is only a picture; the nail itself is placed.
  Transform* Visual() const;
  void ShowVisual(bool shown);
};

}  // namespace vindra
