// The UV mapper a shatterable object carries: texture coordinates for the cut faces of its pieces.
#pragma once

#include "engine/core/Component.h"
#include "engine/geometry/UvMapper.h"

namespace vindra {

class ShatterUvMapper : public Component {
 public:
  // Planar by default, so the cut faces of neighbouring pieces line up.
  UvMapper mapper = PlanarUvMapper();

  void DescribeFields(FieldWriter& w) const override { w("mapper", mapper); }
  Component* AddCopyTo(GameObject& to) const override { return to.AddComponent<ShatterUvMapper>(); }
};

}  // namespace vindra
