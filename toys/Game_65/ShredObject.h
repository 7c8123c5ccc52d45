// What makes an object shreddable: inside the shredder's mouth (a trigger tagged "Player") it is
// "in the middle", and reaching the blades (tagged "Tool") from there shreds it where they meet it.
// Its pieces carry this component too and may be shredded again.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace vindra {

class ShredObject : public Component {
 public:
  std::shared_ptr<const AudioClip> _clipDemolition;
  bool isMiddle = false;
  // Ours: the pieces are sent on into the bin, apart and downwards (m/s).
  float burst = 1.4f;
  float pull = 2.5f;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  // "PostSplit": the pieces that replace this object.
  void OnSplit(const std::vector<GameObject*>& pieces);

  const MessageTable* Messages() const override;
  void DescribeFields(FieldWriter& w) const override;
  Component* AddCopyTo(GameObject& to) const override { return to.AddComponent<ShredObject>(); }

 private:
  void Shred(const Collider& blades);

  vec3 _shredPoint{0};
};

}  // namespace vindra
