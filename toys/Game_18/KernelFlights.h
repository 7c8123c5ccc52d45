// Popped kernels flying off the cob: a small pool of kernel copies thrown outwards, tumbling and
// falling until they leave the view. Only a picture; the kernels themselves stay on the cob.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/math/Math.h"

namespace vindra {

class Material;
class Mesh;

class KernelFlights : public Component {
 public:
  int poolSize = 24;  // the oldest flight is taken again when all are in the air
  float lifetime = 1.1f;
  float gravity = 30;  // units per second squared, down the screen
  std::shared_ptr<Mesh> mesh;

  // A copy of `kernel` as it is now leaves its place, away from the cob's axis at `axis`.
  void Launch(const Transform& kernel, const std::shared_ptr<Material>& material, const vec3& axis);
  int InFlight() const;

  void Update() override;
  void DescribeFields(FieldWriter& w) const override;

 private:
  struct Flight {
    Ref<GameObject> piece;
    vec3 velocity{0};
    vec3 spin{0};  // degrees per second about each axis
    vec3 scale{1};
    float age = 0;
  };
  Flight& Take();

  std::vector<Flight> _flights;
  size_t _next = 0;
  RandomSource _random{0x4E12};
};

}  // namespace vindra
