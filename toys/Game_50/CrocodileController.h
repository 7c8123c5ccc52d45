// The crocodile game: teeth are pushed down one by one; the bad one makes the jaw snap shut with
// a bite. Pushing every other tooth ends the game safely. Either way a new game starts 3 s later
// with the mouth open, every tooth up and a new bad tooth.
#pragma once

#include <memory>
#include <vector>

#include "core/SceneSingleton.h"
#include "engine/math/Math.h"
#include "engine/physics/LayerMask.h"

namespace vindra {

class AudioSource;
struct AudioClip;
class Camera;
class GameNotice;
class Tooth;

class CrocodileController : public SceneSingleton<CrocodileController> {
 public:
  static constexpr float kBiteSeconds = 0.1f;
  static constexpr float kNewGameDelay = 3;

  AudioSource* audioSource = nullptr;
  Camera* mainCamera = nullptr;
  std::vector<Tooth*> tooths;
  float rangeCheck = 100;
  LayerMask layerCheck = LayerMask::Everything();  // the teeth
  std::shared_ptr<const AudioClip> audioTooth;
  std::shared_ptr<const AudioClip> audioBite;
  GameObject* _crocodileTrans = nullptr;  // the upper jaw, which snaps shut
  vec3 defaultAngle{0};  // the jaw's world euler angles at the start: mouth open
  vec3 biteAngle{0};     // and when biting
  bool isComplete = false;  // bitten this game: input is off
  int numberTouch = 0;      // tooth pushes still needed to finish safely
  GameNotice* notice = nullptr;  // optional: tells the player a game ended safely or began anew

  void Start() override;
  void Update() override;
  void OnReset();
  void Bite();
  void PlayAudioTooth();

  const MessageTable* Messages() const override;
  void DescribeFields(FieldWriter& w) const override;

 private:
  void ScheduleNewGame();
  int _games = 0;
};

}  // namespace vindra
