// One card of the pair game: which pair it belongs to and whether it shows its face.
#pragma once

#include "engine/core/Component.h"

namespace vindra::game38 {

class Card : public Component {
 public:
  bool isOpen = false;  // face up, or flipping up
  int id = 1;           // the pair number both cards of a pair share

  void DescribeFields(FieldWriter& w) const override;
};

}  // namespace vindra::game38
