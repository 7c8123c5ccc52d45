// The broken-glass toy: a held finger cracks the pane under it, at most once every
// `timeNextTouch` seconds, with a crack sound and a haptic tap; each crack fades out over 4 s and
// goes back to the pool, from which the next crack is taken first.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace vindra {

class AudioSource;
struct AudioClip;
class Camera;
class GameObject;

class BrokenGlassController : public Component {
 public:
  static constexpr float kFadeSeconds = 4;

  std::string _brokenGlass;  // the crack's template path: an object with a white sprite
  std::shared_ptr<const AudioClip> audioClip;
  AudioSource* audioSource = nullptr;
  Camera* mainCamera = nullptr;
  float timeNextTouch = 0.35f;
  std::vector<GameObject*> poolingObject;  // inactive cracks, oldest first

  void Start() override;
  void Update() override;
  void DescribeFields(FieldWriter& w) const override;

 private:
  GameObject* TakeCrack(const vec3& at);
  void FadeOut(GameObject& crack);
  void Recycle(GameObject& crack);

  bool _canTouch = true;
};

}  // namespace vindra
