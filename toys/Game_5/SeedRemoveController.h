// The seed toy: the tool follows the finger's movement, every seed it touches comes loose, and a
// fruit with no seed left slides away for another, picked at random, with one of the two tools.
#pragma once

#include <memory>
#include <vector>

#include "core/SceneSingleton.h"
#include "engine/math/Math.h"

namespace vindra {

class AudioSource;
struct AudioClip;
class Camera;
class GameObject;

class SeedRemoveController : public SceneSingleton<SeedRemoveController> {
 public:
  Ref<GameObject> _currentFruit;
  std::vector<Ref<GameObject>> fruits;  // waiting, inactive
  Ref<GameObject> _trans_Tool_1, _trans_Tool_2;
  float _speedMove = 0.72f;  // at 60 frames a second the tool keeps pace with the finger
  vec3 _leftVector{0};
  vec3 _rightVector{0};
  AudioSource* audioSource = nullptr;
  std::shared_ptr<const AudioClip> clipRemove;
  // Ours: the camera the tool is kept in view of, and the whoosh of a fruit change.
  Camera* mainCamera = nullptr;
  std::shared_ptr<const AudioClip> clipChange;

  void Start() override;
  void Update() override;

  // `clipRemove` once; the caller decides whether sound is on.
  void PlaySound();
  // The change of fruit.
  void OnReset();
  GameObject* CurrentTool() const { return _currentTool.Get(); }

  void DescribeFields(FieldWriter& w) const override;

 private:
  void FruitLeft(GameObject* finished, GameObject* picked);
  // Where the tool may go: the part of its plane that shows below the overlay's buttons.
  vec3 KeptInView(const vec3& position) const;

  Ref<GameObject> _currentTool;
  vec3 posMouse{0};
};

}  // namespace vindra
