// The corn toy: the cob comes in, its husk leaves it, and rubbing pops every kernel under the
// finger with a burst, a sound and a haptic tap. With no kernel left, the cob comes in afresh a
// second later.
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
class Corn;
class GameObject;
class KernelFlights;

class CornController : public Component {
 public:
  static constexpr float kResetDelay = 1;

  Camera* _mainCamera = nullptr;
  float _rangeCheck = 100;
  LayerMask _layerCheck = LayerMask::Everything();
  vec3 _halfBox{0.5f};
  vec3 _starPos{0};
  vec3 _defaultPos{0};
  AudioSource* _audioSource = nullptr;  // plays its own clip, the pop
  Ref<GameObject> _trans_Leaf;
  std::vector<Corn*> _corns;
  KernelFlights* flights = nullptr;         // popped kernels flying off, when set
  std::shared_ptr<const AudioClip> clipHusk;  // the husk's rustle as it leaves, when set

  void Start() override;
  void Update() override;

  void OnReset();
  Routine Effect_Show();

  int NumberTotal() const { return numberTotal; }
  bool IsStart() const { return isStart; }

  const MessageTable* Messages() const override;
  void DescribeFields(FieldWriter& w) const override;

 private:
  // Pops what the box at `point` finds; returns how many kernels popped.
  int Rub(const vec3& point);

  vec3 _localPos_Leaf{0};
  int numberTotal = 0;
  RaycastHit _raycasthit;
  bool isStart = false;
  RoutineId _show = 0;
};

}  // namespace vindra
