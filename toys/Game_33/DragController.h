// The paper-ball throw: a quick swipe throws a ball from the camera, a ball in the bin scores, and
// every fifth one empties the bin, which then moves to another place. Balls are reused from a pool.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/SceneSingleton.h"
#include "engine/math/Math.h"
#include "toys/Kit/ParkedObjects.h"

namespace vindra {

class AudioSource;
struct AudioClip;
class Camera;
class Text;

class DragController : public SceneSingleton<DragController> {
 public:
  static constexpr int kBallsToEmpty = 5;
  static constexpr float kReusedScale = 0.7f;
  static constexpr float kBinMoveSeconds = 0.6f;

  // Scene configuration.
  std::string objDrag;  // the paper-ball template's resource path
  Transform* tranXotRac = nullptr;          // the bin
  std::vector<Transform*> listPosRandom;    // where it may stand
  float speed = 0.17f;                      // force per pixel of swipe
  float timeDrag = 0.6f;                    // the longest swipe, in seconds, that still throws
  std::shared_ptr<const AudioClip> audioDrag;
  std::shared_ptr<const AudioClip> audioTrue;
  Text* textNumber = nullptr;
  Camera* mainCamera = nullptr;
  AudioSource* audioSource = nullptr;

  std::vector<std::function<void()>> E_OnDragTrue;  // raised by a ball that scores
  std::vector<Transform*> listObjDrag;             // balls in the bin since it was last emptied
  Transform* nowPosTrans = nullptr;
  float timeNow = 0;
  vec3 posStart{0};
  int number = 0;  // score since the scene opened

  int NumberGarbage() const { return numberGarbage; }

  void Start() override;
  void Update() override;

  // The score step.
  void OnDragTrue();
  // The bin to a place drawn at random (the one it stands at may come again).
  void ResetXotRac();
  // A ball for a throw: the first pooled one, or a new one from the template.
  GameObject* GetPool();
  // Parks an inactive ball for reuse; one already parked is not parked twice.
  void AddPool(GameObject& obj);
  const ParkedObjects& Pool() const { return objPool; }

  void DescribeFields(FieldWriter& w) const override;

 private:
  void Throw(const vec3& pointer);
  void EmptyBin();

  int numberGarbage = 0;  // balls scored since the bin was last emptied
  ParkedObjects objPool;
};

}  // namespace vindra
