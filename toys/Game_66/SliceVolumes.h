// The slicing scene's trigger volumes: the box that starts the next object once the current one has
// glided out of it, the second controller's katana, and the tray that keeps the fallen slices.
#pragma once

#include <deque>
#include <string>

#include "engine/core/Component.h"

namespace vindra {

// When an "Item" that has a parent leaves this volume, the slicing controller sets up the next
// object after its delay.
class BoxChecking : public Component {
 public:
  void OnTriggerExit(Collider& other) override;
};

// The box also spans the board: an item that glides out of it has passed the board's end, so it
// drops off instead of hanging in the air, and lies with the slices.
class BoardEdge : public Component {
 public:
  std::string droppedTag = "Sliced";

  void OnTriggerExit(Collider& other) override;
};

// Any object entering the katana's volume is cut by GameManager.
class Katana : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
};

// Keeps the newest `keep` pieces tagged `pieceTag` that fell into it; older ones shrink away, so a
// long session does not pile up bodies.
class SliceTray : public Component {
 public:
  int keep = 10;
  std::string pieceTag = "Sliced";

  void OnTriggerEnter(Collider& other) override;
  void DescribeFields(FieldWriter& w) const override;

 private:
  std::deque<Ref<GameObject>> _landed;  // oldest first
};

}  // namespace vindra
