// The balloon pump: each tap works the pump once (the handle down and up, the balloon dipping
// and then swelling); the balloon that grows past its limit bursts, and a small new one with a
// new picture takes its place.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/graphics/Texture.h"
#include "engine/tween/Tween.h"

namespace vindra {

class AudioSource;
struct AudioClip;
class ParticleSystem;
class SpriteRenderer;

class PumpBallonController : public Component {
 public:
  static constexpr float kDip = 0.03f;    // scale lost in the dip of a stroke
  static constexpr float kSwell = 0.15f;  // and gained after it
  static constexpr float kBurstAbove = 0.5f;
  static constexpr float kFreshScale = 0.15f;

  // Configuration, set by the scene.
  std::shared_ptr<const AudioClip> audioClipPump;
  std::shared_ptr<const AudioClip> audioClipBroken;
  vec3 posStart{0}, posEnd{0};  // the handle at rest and at the bottom of a stroke, world
  Ref<GameObject> _handPump;
  Ref<SpriteRenderer> _spriteRenderer;
  Ref<GameObject> _ballonTrans;  // scaled as it fills, about the knot
  Ref<ParticleSystem> _parEffect;  // optional
  Ref<AudioSource> audioSource;
  std::vector<std::shared_ptr<Texture>> sprites;
  std::vector<Color> rubberColors;  // the colour of each of sprites, for the burst's shreds

  bool isChange = false;  // a stroke is in progress

  void Start() override;
  void Update() override;
  void DescribeFields(FieldWriter& w) const override;

 private:
  void Stroke();
  void AtBottom();
  void BurstCheck();

  TweenHandle _handle;  // the handle's move under way
};

}  // namespace vindra
