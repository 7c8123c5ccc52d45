// The flower: a tap plucks a petal, which hangs where it was while the finger stays down and drops
// when it lifts, with a sound and one more on the counter. Once every petal is off, the next
// contact with the ground puts them all back.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace vindra {

class AudioSource;
struct AudioClip;
class Camera;
class PetalScript;
class Rigidbody;
class Text;

class FlowerGame : public Component {
 public:
  float rangeCheck = 100;
  LayerMask layerCheck = LayerMask::Everything();  // the petals
  std::shared_ptr<const AudioClip> audioClip;
  Camera* mainCamera = nullptr;
  AudioSource* audioSource = nullptr;
  Text* textAll = nullptr;

  int NumberAll() const { return numberAll; }
  // Also shows the count in textAll.
  void SetNumberAll(int value);
  int NumberPetal() const { return numberPetal; }

  void Start() override;
  void Update() override;
  // After the last pluck: every petal back on the flower.
  void OnEnd();
  // Where a held petal is kept: it hangs where it was grabbed.
  static vec3 ReturnPos() { return vec3(0); }

  void DescribeFields(FieldWriter& w) const override;

 private:
  void Press();
  void Release();
  void Hold();

  Ray ray;
  RaycastHit raycasthit;
  int numberPetal = 0;
  int numberAll = 0;
  Transform* tranActivities = nullptr;
  Rigidbody* rigid_ = nullptr;
  vec3 rangeClick{0};
  std::vector<PetalScript*> lstTrans;
};

}  // namespace vindra
