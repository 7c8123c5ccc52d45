// The ball tray: walls fitted to the screen's edges, the tilt turned into a push on every ball,
// a ball grabbed, dragged and flicked by the finger, and the click of hard knocks.
#pragma once

#include <memory>
#include <vector>

#include "core/SceneSingleton.h"
#include "toys/Game_15/Border.h"

namespace vindra {

class AudioSource;
struct AudioClip;
class Ball;
class Camera;

class BallController : public SceneSingleton<BallController> {
 public:
  float _speed = 5;  // gain of the tilt force and rate of the drag follow
  Border _border;
  Camera* _mainCamera = nullptr;
  std::vector<Ball*> _balls;
  AudioSource* audioSource = nullptr;
  std::shared_ptr<const AudioClip> audioClip;

  void Start() override;
  void Update() override;

  void AddForce(const vec3& force);
  void OnCollisionEffect();
  // The ball under the finger, or null.
  GameObject* Dragged() const { return nowObjectMove.Get(); }

  void DescribeFields(FieldWriter& w) const override;

 private:
  // Each wall one unit outside its edge of what the camera shows, fitted again whenever the
  // screen changes size.
  void FitWalls();
  void Tilt();
  void GrabDragAndFlick();
  void Grab(vec3 pointer);

  vec3 _accelerometer{0};
  Ref<GameObject> nowObjectMove;
  vec3 previousPos{0};
  ivec2 _fittedScreen{0};
  bool _missLogged = false;
};

}  // namespace vindra
