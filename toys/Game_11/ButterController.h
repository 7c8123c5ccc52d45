// The butter toy: every finger that touches down on or slides over a pat spreads it; a counter
// shows every spread since the toy opened, and the slice is laid afresh a second after its last
// pat. Only fingers play: the mouse alone does nothing.
#pragma once

#include <memory>
#include <vector>

#include "core/SceneSingleton.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace vindra {
class AudioSource;
struct AudioClip;
class Camera;
class Text;
struct Touch;
}  // namespace vindra

namespace vindra::game11 {

class ButterLine;

class ButterController : public SceneSingleton<ButterController> {
 public:
  static constexpr float kResetDelay = 1;
  // A sliding finger is followed between frames in steps this many pixels long, so that a quick
  // slide still spreads every pat it passes over.
  static constexpr float kStrokeStepPixels = 12;

  std::vector<std::shared_ptr<const AudioClip>> audioClips;  // one drawn at random per spread
  LayerMask _layerCheck = LayerMask::Everything();
  float _rangeCheck = 100;
  Camera* _mainCamera = nullptr;
  AudioSource* _audioSource = nullptr;
  std::vector<ButterLine*> butterLines;
  Text* _txtShow = nullptr;

  int NumberAll() const { return numberAll; }
  // Also shows the count in _txtShow.
  void SetNumberAll(int value);
  int Number_Total() const { return number_Total; }
  // At 0 or less the slice is laid afresh a second later.
  void SetNumber_Total(int value);

  void Start() override;
  void Update() override;
  void OnReset();
  void Sound_Butter();

  const MessageTable* Messages() const override;
  void DescribeFields(FieldWriter& w) const override;

 private:
  void FollowTouch(const Touch& touch);
  void HitUnder(vec2 screenPoint);

  RaycastHit rayhit_;
  Ray ray_;
  int numberAll = 0;     // pats spread since the scene opened
  int number_Total = 0;  // pats still whole in this cycle
};

}  // namespace vindra::game11
