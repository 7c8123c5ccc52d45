// One bar of the xylophone: sounds its note, and dips under the mallet of a finger.
#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace vindra {
class AudioSource;
struct AudioClip;
}  // namespace vindra

namespace vindra::game51 {

class Xylophone : public Component {
 public:
  static constexpr float kDipDepth = 0.05f, kDipSeconds = 0.09f;
  static constexpr float kGlow = 0.45f, kGlowSeconds = 0.6f;  // towards white, and back

  AudioSource* audioSource = nullptr;
  std::shared_ptr<const AudioClip> _audioClip;

  // The note, while sound is on; the bar dips, springs back and glows either way.
  void OnAction();

  void Start() override;
  void DescribeFields(FieldWriter& w) const override;

 private:
  void Glow();

  vec3 _restPosition{0};
  Color _restColor = Colors::white;
};

}  // namespace vindra::game51
