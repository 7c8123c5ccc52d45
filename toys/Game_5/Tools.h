// The seed toy's two tools. The first, a rounded pick, has no behaviour of its own; the second, a
// pair of jaws, snaps shut and open again whenever it touches an item.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace vindra {

class AudioSource;
struct AudioClip;

class Tool_1_Script : public Component {};

class Tool_2_Script : public Component {
 public:
  static constexpr float kSnapSeconds = 0.1f;  // each way

  Ref<GameObject> _right, _left;
  vec3 _effectVectorRight{0}, _effectVectorLeft{0};  // local Euler angles of the jaws when shut
  bool isChange = false;
  // Ours: the jaws' click as they shut.
  AudioSource* audioSource = nullptr;
  std::shared_ptr<const AudioClip> clipSnap;

  void OnTriggerEnter(Collider& other) override;
  // Put away mid-snap, the jaws open at once and the next touch snaps again.
  void OnDisable() override;

  void DescribeFields(FieldWriter& w) const override;
};

}  // namespace vindra
