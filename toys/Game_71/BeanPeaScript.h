// The pea pods' finger: a press on a pea starts its squeeze, which grows while the finger is held
// still; sliding onto another pea lets the first spring back; lifting lets go of all.
#pragma once

#include <memory>
#include <vector>

#include "core/SceneSingleton.h"
#include "engine/physics/LayerMask.h"

namespace vindra {

class AudioSource;
struct AudioClip;
class Camera;
class PeaScript;

class BeanPeaScript : public SceneSingleton<BeanPeaScript> {
 public:
  // A finger that stays within this many pixels of where it settled is held still.
  static constexpr float kStillPixels = 10;

  // Scene configuration.
  AudioSource* _audioSource = nullptr;
  std::vector<std::shared_ptr<const AudioClip>> _clipClick;  // one drawn at random per pop
  Camera* _mainCamera = nullptr;
  float rangeCheck = 100;
  LayerMask layerCheck = LayerMask::Everything();
  float speedChange = 1;  // squeeze gained per second of holding still

  std::vector<Ref<PeaScript>> _nowClick;  // the pea of this press (one at most)
  std::vector<float> nowTimeClick;        // its squeeze
  vec3 _posMouse{0};                      // where the finger settled

  void Start() override;
  void Update() override;

  // One pop clip, drawn at random, as a one-shot.
  void PlayAudio();

  void DescribeFields(FieldWriter& w) const override;

 private:
  void Press(const vec3& pointer);
  void Hold(const vec3& pointer);
  void ReleaseAll();
  // The pea under the pointer that can be squeezed, or null.
  PeaScript* PeaAt(const vec3& pointer) const;
};

}  // namespace vindra
