// The domino run: every tap throws a ball along its ray from the camera; four seconds later the
// ball flies back to the origin and waits in the pool. When every domino has been struck, the
// whole run stands up again.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/SceneSingleton.h"
#include "toys/Kit/ParkedObjects.h"

namespace vindra {

class AudioSource;
struct AudioClip;
class Camera;
class Domino;

class DominoController : public SceneSingleton<DominoController> {
 public:
  static constexpr float kReturnSeconds = 0.25f;

  // Scene configuration.
  Camera* mainCamera = nullptr;
  std::vector<Domino*> _dominoList;
  AudioSource* audioSource = nullptr;
  std::shared_ptr<const AudioClip> audioClip;
  float speed = 108;       // the throw's force: 18 m/s for a ball of 0.1 kg
  std::string pf_Bullet;  // the ball template's resource path

  int NumberDomino = 0;  // not yet struck in this run
  // Shared by every ball's return routine.
  const WaitForSeconds wait{4};

  void Start() override;
  void Update() override;

  // Stands the whole run up again and restarts the count.
  void OnReset();
  const ParkedObjects& PoolBullet() const { return poolBullet; }

  void DescribeFields(FieldWriter& w) const override;

 private:
  void Throw(const vec3& pointer);
  GameObject* TakeBall();
  Routine ReturnBall(Ref<GameObject> ball);

  ParkedObjects poolBullet;
};

}  // namespace vindra
