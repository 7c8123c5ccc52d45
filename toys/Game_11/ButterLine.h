// One line of pats across the slice.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace vindra::game11 {

class Butter;

class ButterLine : public Component {
 public:
  std::vector<Butter*> butters;

  int Number_Butters() const { return static_cast<int>(butters.size()); }
  // Every pat of the line, in order.
  void OnReset();

  void DescribeFields(FieldWriter& w) const override;
};

}  // namespace vindra::game11
