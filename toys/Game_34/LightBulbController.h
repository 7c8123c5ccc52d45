// The light-bulb toy's controller: once a second a bulb is thrown into view from the left or the
// right; a tap on a flying bulb smashes it in a burst of glass with a pop, a haptic tap and one
// more on the counter. Bulbs and bursts are reused from two pools.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/SceneSingleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Text.h"

namespace vindra {

class LightBulbController : public SceneSingleton<LightBulbController> {
 public:
  static constexpr float kLaunchSeconds = 1;
  static constexpr float kBurstSeconds = 3;
  static constexpr float kTapRange = 100;

  // Launch points: a bulb starts at the point and is pushed along its forward axis.
  Ref<GameObject> leftSpawn;
  Ref<GameObject> rightSpawn;
  float minSpeed = 0;  // the launch force's magnitude, newtons for one fixed step
  float maxSpeed = 0;
  std::string pf_lightBulb;   // the bulb template (resource path)
  std::string pf_parShatter;  // the burst of glass
  Ref<Camera> mainCamera;
  LayerMask layerCheck = LayerMask::Everything();  // the bulbs' layer
  Ref<Text> numberText;
  Ref<AudioSource> audioSource;
  std::shared_ptr<const AudioClip> audio_Shatter;

  std::vector<Ref<GameObject>> poolObjs;  // parked bulbs, oldest first
  std::vector<Ref<GameObject>> poolPar;   // parked bursts, oldest first
  int number = 0;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Parks an inactive object in the burst pool or the bulb pool.
  void Pooling_Add(bool isParticle, GameObject& obj);
  GameObject* GetPoolObj();
  GameObject* GetPoolingObject(const vec3& position);
  void OnSpawn(bool isLeft);
  Routine CallOpen();
  Routine DisableAfterTime(Ref<GameObject> obj);

  void DescribeFields(FieldWriter& w) const override;

 private:
  void Tap();
  static GameObject* TakeParked(std::vector<Ref<GameObject>>& pool);
};

}  // namespace vindra
