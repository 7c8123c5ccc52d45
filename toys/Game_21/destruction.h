// A breakable prop, on the prop's root: a break hides the whole prop and sets its pre-cut chunks
// flying with a push and a spin in each chunk's own frame, shows a puff of dust and plays the
// prop's crash. A prop breaks by itself a while after it is placed, unless tapped first.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace vindra {
class GameObject;
}

namespace vindra::game21 {

class destruction : public Component {
 public:
  std::vector<Ref<GameObject>> Chunks;      // hidden until the break; each has a rigid body
  std::vector<Ref<GameObject>> HidingObjs;  // parts of the whole prop hidden by the break
  int Health = 100;                         // 0 once broken
  float ExplosionForce = 200;               // along each chunk's own backward axis
  float ChunksRotation = 20;                // spin about each chunk's forward and right axes
  bool DestroyAftertime = true;
  float time = 15;  // seconds from the break to the prop's removal
  Ref<GameObject> FX;  // shown by the break, if set
  bool AutoDestroy = true;
  float AutoDestTime = 2;  // seconds from placing to a break by itself

  void Start() override;
  void OnCollisionEnter(const Collision& collision) override;

  // Breaks the prop. Another break pushes the chunks again but does not count again: a prop is
  // one of its set however often it breaks.
  void Crushing();
  void DestructObject();

  const MessageTable* Messages() const override;
  void DescribeFields(FieldWriter& w) const override;
};

}  // namespace vindra::game21
