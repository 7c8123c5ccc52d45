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

  AudioSource* audioSource = nullptr;
  std::shared_ptr<const AudioClip> _audioClip;

  // The note, while sound is on; the bar dips and springs back either way.
  void OnAction();

  void Start() override;
  void DescribeFields(FieldWriter& w) const override;

 private:
  vec3 _restPosition{0};
};

}  // namespace vindra::game51
