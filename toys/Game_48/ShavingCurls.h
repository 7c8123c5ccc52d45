// Shavings curling out of the sharpener's slot as the blade bites: each grows out of the slot,
// unrolling, then drops and tumbles away. A small pool; the oldest curl goes first when all are out.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/math/Math.h"

namespace vindra {

class Material;
class Mesh;

class ShavingCurls : public Component {
 public:
  int poolSize = 10;
  float shaveSecondsPerCurl = 0.12f;  // of shaving, for each curl
  float growSeconds = 0.35f;
  float lifetime = 1.8f;
  float gravity = 14;
  std::shared_ptr<Mesh> woodMesh, edgeMesh;  // the curl and its painted outer edge
  std::shared_ptr<Material> wood;

  // `seconds` more of shaving a pencil painted `paint`.
  void Shave(float seconds, const Color& paint);
  int Out() const;

  void Update() override;
  void DescribeFields(FieldWriter& w) const override;

 private:
  struct Curl {
    Ref<GameObject> piece;
    vec3 velocity{0};
    vec3 spin{0};
    float age = 0;
    float size = 1;
  };
  Curl& Take();
  void Emit(const Color& paint);
  void Move(Curl& curl, float dt);

  std::vector<Curl> _curls;
  size_t _next = 0;
  float _owed = 1;  // shaving seconds not yet turned into a curl; the very first bite curls at once
  RandomSource _random{0x5A7E};
};

}  // namespace vindra
