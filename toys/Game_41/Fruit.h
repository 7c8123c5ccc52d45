// A fruit of ready-cut slices: each chop lets the next slice in cutting order fall away with a push.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace vindra {

class Fruit : public Component {
 public:
  // The slices in cutting order, each with a kinematic body.
  std::vector<Ref<GameObject>> pieceTran;
  vec3 force{0};  // world newtons, given once as a force to a slice that is chopped off
  int nowNumber = 0;  // the next slice to chop

  // Lets slice `nowNumber` fall with `force` and returns the next one; when none is left, the
  // knife controller starts changing the fruit and the result is null.
  GameObject* Slice();

  void DescribeFields(FieldWriter& w) const override;

 private:
  void Release(GameObject& slice) const;
};

}  // namespace vindra
