// A fruit of the seed toy: it finds its seeds under its second child, slides to where it is
// worked on whenever it comes in, and starts the change of fruit when its last seed is out.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace vindra {

class Seed;

class FruitScript : public Component {
 public:
  static constexpr float kSlideSeconds = 0.5f;

  vec3 _startVector{0};
  std::vector<Seed*> seeds;

  int NumberSeed() const { return numberSeed; }
  void SetNumberSeed(int value);

  void Awake() override;
  void OnEnable() override;
  void OnReset();

  void DescribeFields(FieldWriter& w) const override;

 private:
  int numberSeed = 0;
};

}  // namespace vindra
