// Gives a crack one of several star pictures, mirrored or not, each time it is put on the pane,
// so that a trail of cracks never repeats itself; the crack itself is never turned.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/graphics/Texture.h"

namespace vindra {

class CrackLook : public Component {
 public:
  std::vector<std::shared_ptr<Texture>> pictures;

  void OnEnable() override;
  void DescribeFields(FieldWriter& w) const override;
};

}  // namespace vindra
