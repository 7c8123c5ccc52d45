// A plate's break: the first hit on something tagged "Destroyer" or "Pickup" crashes and shatters
// it where it hit; its pieces fly apart and are handed to the thrower, to be cleared with the throw.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace vindra {

class PlateDestroy : public Component {
 public:
  bool isDone = false;  // the plate has shattered; pieces carry it over, so they never shatter again
  // Ours: how hard the pieces burst away from the hit (m/s, and upwards), and pieces lighter than
  // this share of the plate, which are swept away at once: a spinning sliver keeps a heap awake.
  float burst = 2.2f;
  float lift = 1.6f;
  float dustShare = 0.02f;

  void OnCollisionEnter(const Collision& collision) override;
  // "PostSplit": the pieces that replace this plate.
  void OnSplit(const std::vector<GameObject*>& pieces);

  const MessageTable* Messages() const override;
  void DescribeFields(FieldWriter& w) const override;
  Component* AddCopyTo(GameObject& to) const override { return to.AddComponent<PlateDestroy>(); }

 private:
  vec3 _hitPoint{0};
  float _mass = 0;
};

}  // namespace vindra
