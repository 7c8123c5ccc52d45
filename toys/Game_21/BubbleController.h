// The bubble field: a finger held on the sheet pops every bubble it passes; a counter shows every
// pop since the toy opened, and the sheet refills a second after its last bubble.
#pragma once

#include <memory>
#include <vector>

#include "core/SceneSingleton.h"
#include "engine/physics/LayerMask.h"

namespace vindra {
class AudioSource;
struct AudioClip;
class Camera;
class Text;
}  // namespace vindra

namespace vindra::game21 {

class Bubble;

class BubbleController : public SceneSingleton<BubbleController> {
 public:
  static constexpr float kRefillDelay = 1;

  Camera* mainCamera = nullptr;
  float rangeCheck = 100;
  LayerMask layerCheck = LayerMask::Everything();
  AudioSource* audioSource = nullptr;
  std::vector<std::shared_ptr<const AudioClip>> audioClick;  // one drawn at random per pop
  Text* _txtShow = nullptr;
  std::vector<Bubble*> bubbles;

  int NumberAll() const { return numberAll; }
  // Also shows the count in _txtShow.
  void SetNumberAll(int value);
  int Number_Total() const { return numberTotal; }
  // At 0 or less the field refills a second later.
  void SetNumber_Total(int value);

  void Start() override;
  void Update() override;
  void PlayAudio();
  void OnReset();

  const MessageTable* Messages() const override;
  void DescribeFields(FieldWriter& w) const override;

 private:
  int numberAll = 0;    // pops since the scene opened
  int numberTotal = 0;  // bubbles still whole
};

}  // namespace vindra::game21
