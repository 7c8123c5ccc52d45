// The aquarium: a fish sets out from the left or the right edge every second, taps startle the
// fish they hit, and fish that leave the tank wait in a pool for the next crossing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/SceneSingleton.h"
#include "engine/physics/LayerMask.h"
#include "toys/Kit/ParkedObjects.h"

namespace vindra {

class AudioSource;
struct AudioClip;
class Camera;

class AquariumController : public SceneSingleton<AquariumController> {
 public:
  static constexpr float kSpawnSeconds = 1;
  static constexpr float kSpawnHeight = 2.5f;  // spawns draw y from [-2.5, 2.5]

  // Scene configuration.
  float _rangeCheck = 50;
  LayerMask _layerCheck = LayerMask::Everything();
  Transform* posRight = nullptr;
  Transform* posLeft = nullptr;
  Camera* mainCamera = nullptr;
  AudioSource* audioSource = nullptr;
  std::vector<std::shared_ptr<const AudioClip>> audioClip;
  std::vector<std::string> fishTemplates;  // resource paths, one per kind of fish

  void Start() override;
  void Update() override;

  // Parks the fish, inactive, unless it is parked already.
  void AddPooling(GameObject& objAdd);
  const ParkedObjects& PoollingFish() const { return poollingFish; }

  void DescribeFields(FieldWriter& w) const override;

 private:
  Routine SpawnForever();
  void SpawnOne();
  void Tap(const vec3& pointer);

  ParkedObjects poollingFish;
};

}  // namespace vindra
