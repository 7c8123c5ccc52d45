// The wall of balloons: a finger held or swept over it pops each balloon it touches with a pop,
// a tick and a burst of confetti; the last pop brings the whole wall back with new pictures.
#pragma once

#include <memory>
#include <vector>

#include "core/SceneSingleton.h"
#include "engine/graphics/Texture.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace vindra {

class AudioSource;
struct AudioClip;
class Camera;
class ParticleSystem;
class SpriteRenderer;

class BalloonController : public SceneSingleton<BalloonController> {
 public:
  // Configuration, set by the scene.
  float _rangeCheck = 100;
  LayerMask _layerCheck;  // the balloons
  std::shared_ptr<const AudioClip> audioClip;
  Ref<AudioSource> audioSource;
  Ref<Camera> mainCamera;
  Ref<ParticleSystem> _parEffect;  // the inactive template of every burst
  std::vector<std::shared_ptr<Texture>> spritesBalloon;
  std::vector<Color> rubberColors;  // the colour of each of spritesBalloon, for its burst's shreds
  std::vector<Ref<SpriteRenderer>> spriteRenderers;  // one per balloon, on the object the ray hits
  float growInSeconds = 0.35f;  // a refilled balloon grows back into place over this long

  void Start() override;
  void Update() override;

  // Parks the burst effect of `obj` at the end of the pool.
  void AddPoolling(GameObject* obj);
  // A burst effect at `position`: the one parked longest ago, or a new copy of the template.
  ParticleSystem* GetPoollingPar(const vec3& position);

  void DescribeFields(FieldWriter& w) const override;

 private:
  // True when it was the wall's last and the wall has been refilled.
  bool Pop(GameObject& balloon);
  void Burst(const GameObject& balloon);
  void Refill();
  void GrowIn(GameObject& balloon, float delay);
  Color RubberOf(const GameObject& balloon) const;

  Ray _ray;
  RaycastHit _raycasthit;
  std::vector<Ref<GameObject>> balloonPop;  // popped since the last refill, in popping order
  std::vector<Ref<ParticleSystem>> _particles;  // idle bursts, the longest parked first
  vec3 _lastPointer{0};  // where the finger was at the previous frame, pixels
};

}  // namespace vindra
