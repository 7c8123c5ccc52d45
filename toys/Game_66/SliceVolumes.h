// The slicing scene's trigger volumes: the box that starts the next object once the current one has
// glided out of it, the second controller's katana, and the tray that keeps the fallen slices.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Rigidbody.h"

namespace vindra {

// When an "Item" that has a parent leaves this volume, the slicing controller sets up the next
// object after its delay.
class BoxChecking : public Component {
 public:
  void OnTriggerExit(Collider& other) override;
};

// The box also spans the board, up to its end: an item whose middle has glided past the end tips
// off the board. It leaves the box there and then (so that BoxChecking on the same object sets up
// the next one), goes on over the edge and shrinks away as it falls: a whole block or what is left
// of one is too big for the plate of slices, and must not hang in the air either.
class BoardEdge : public Component {
 public:
  float tipSpeed = 0.6f;  // units per second over the edge, and as many radians a second of tipping
  float fallSeconds = 0.9f;  // from the edge until it is gone

  void OnTriggerStay(Collider& other) override;
  // A body takes velocities once it has become dynamic, in the step after the switch.
  void Update() override;
  void DescribeFields(FieldWriter& w) const override;

 private:
  std::vector<Ref<Rigidbody>> _tipping;
};

// Any object entering the katana's volume is cut by GameManager.
class Katana : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
};

// Keeps the newest `keep` pieces tagged `pieceTag` that are in it; older ones shrink away, so a
// long session does not pile up bodies. So does a piece that tumbled off the plate (its middle
// further than `plateRadius` from `plateCenter`, across): the tray stays tidy, on the plate.
class SliceTray : public Component {
 public:
  int keep = 10;
  std::string pieceTag = "Sliced";
  vec3 plateCenter{0};
  float plateRadius = 0;  // 0: no plate, anywhere will do

  void OnTriggerStay(Collider& other) override;
  void Update() override;
  void DescribeFields(FieldWriter& w) const override;

 private:
  bool OffThePlate(const GameObject& piece) const;
  static void ShrinkAway(GameObject& piece);

  std::deque<Ref<GameObject>> _landed;  // oldest first
};

}  // namespace vindra
