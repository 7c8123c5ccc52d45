// One tooth of the crocodile: pushed down a unit into the gum by a tap; one of them, drawn anew
// for every game, bites.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace vindra {

class Tooth : public Component {
 public:
  static constexpr float kPushSeconds = 0.25f;

  bool isfalse = false;    // the bad tooth of this game
  vec3 defaultState{0};    // world position when up
  vec3 activeState{0};     // world position when pushed: a unit behind its start, against its forward

  void Awake() override;
  // Marks the tooth good or bad and puts it back up at once; a push still under way is dropped.
  void OnReset(bool isFalse);
  // Pushes the tooth down; when it arrives the bad one bites, and the tooth sounds.
  void OnClick();

  void DescribeFields(FieldWriter& w) const override;
};

}  // namespace vindra
