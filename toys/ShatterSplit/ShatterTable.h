// The shatter scene's controller: a tap on a breakable shatters it at the tapped point (a longer
// stroke is the line split's), pieces beyond a limit or fallen off the table are swept away, and
// once every object is broken a fresh set comes back.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "toys/Kit/MouseSplit.h"

namespace vindra {

class Camera;

class ShatterTable : public Component {
 public:
  Ref<Camera> camera;
  Ref<MouseSplit> lineSplit;          // its stroke is dropped when the stroke was a tap
  Ref<GameObject> breakables;         // holds the whole objects and all their pieces
  std::vector<std::string> templates;  // the whole objects, by resource path
  float tapSlop = 24;                 // pixels a tap may move
  float renewDelay = 2.5f;            // seconds from the last object breaking to the fresh set
  int maxPieces = 60;  // beyond this the oldest go; a heap of awake pieces costs time every frame
  float fallenHeight = -6;            // pieces below this are swept away
  // Pieces lighter than this are dust: they shrink away at once. A spinning sliver would keep the
  // whole pile it touches from ever falling asleep.
  float dustMass = 0.005f;

  void Start() override;
  void Update() override;
  // Sweeps away every piece and puts out the objects of `templates` again.
  void Renew();

  const MessageTable* Messages() const override;
  void DescribeFields(FieldWriter& w) const override;

 private:
  void HandleTap();
  bool AllBroken() const;
  void SweepPieces();
  bool IsDust(const GameObject& piece) const;

  std::vector<Ref<GameObject>> _whole;  // the objects not broken yet
  vec3 _pressPosition{0};
  bool _renewing = false;
};

}  // namespace vindra
