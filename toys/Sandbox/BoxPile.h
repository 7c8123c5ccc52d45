// Drops a handful of soft blocks onto the sandbox floor every few seconds, so a pile builds up and
// settles; the oldest blocks go when the pile is full.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace vindra {
class Material;
}

namespace vindra::sandbox {

class BoxPile : public Component {
 public:
  std::vector<std::shared_ptr<Material>> colors;
  float interval = 3;
  int perDrop = 6;
  int maxBlocks = 36;
  int dropped = 0;

  void Start() override;
  void DescribeFields(FieldWriter& w) const override;

 private:
  Routine DropForever();
  void Drop();
  std::vector<Ref<GameObject>> _blocks;
};

}  // namespace vindra::sandbox
