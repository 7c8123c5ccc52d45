// The stress ball: while a finger presses the ball, the bumps near it swell (the nearer, the
// bigger) and a squish plays as the finger rubs; on release every bump shrinks back to rest.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/LayerMask.h"

namespace vindra {

class AudioSource;
class Camera;
class Material;
class Texture;

class DiseaseBallToyController : public Component {
 public:
  static constexpr float kLargestBump = 0.35f;
  static constexpr float kStillPixels = 10;  // a finger that moved no more than this rests

  // Scene configuration.
  float _rangeCheck = 100;
  LayerMask _layerCheck = LayerMask::Everything();
  Camera* mainCamera = nullptr;
  AudioSource* audioSource = nullptr;
  std::vector<Transform*> _tranBalls;  // the bumps
  std::shared_ptr<Material> materialBalls;
  std::shared_ptr<Material> materialSquezzyBalls;
  // Squash follows the press: the ball's soft give, scaled about its centre (may be null).
  Transform* squashTarget = nullptr;

  vec3 currentPos{0};  // the pointer in the previous frame of a press
  vec3 _defaultScale{0.01f};

  // A bump's scale at `distance` from the finger: 0.35 / (0.9 d) within [0.01, 0.35], the
  // largest at d = 0.
  static float BumpScale(float distance);
  // How long a bump of `scale` takes to shrink back: its squared length times 0.125 s.
  static float ShrinkSeconds(const vec3& scale);

  void Start() override;
  void Update() override;

  // The scene's texture hook: `texture2D` on the ball and on its bumps.
  void ChangeMa(std::shared_ptr<Texture> texture2D);

  void DescribeFields(FieldWriter& w) const override;

 private:
  void Press(bool pressedNow);
  void Squish(const vec3& pointer);
  void Release();
  void Squash(bool pressed);

  bool _squashed = false;
};

}  // namespace vindra
