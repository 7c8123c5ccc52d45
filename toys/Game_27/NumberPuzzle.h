// The number puzzle: fifteen wooden tiles in a tray, labelled "1" to "15" in a random order when
// the scene opens. A tile pressed and swept slides at a steady speed the way the finger moves,
// until the walls or the other tiles stop it; hard knocks click. It is played for its own sake.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace vindra {

class AudioSource;
struct AudioClip;
class Camera;
class Rigidbody;

class NumberPuzzle : public Component {
 public:
  std::shared_ptr<const AudioClip> audioClip;
  AudioSource* audioSource = nullptr;
  float rangeCheck = 100;
  LayerMask layerCheck = LayerMask::Everything();  // the tiles
  float speed = 1.5f;
  Camera* mainCamera = nullptr;
  Transform* numberPuzzles = nullptr;  // every direct child is a tile with its label below it

  void Start() override;
  void Update() override;
  // The knock, while sound is on.
  void PlaySound();
  // The press: holds the tile under the finger.
  void CheckStart();

  void DescribeFields(FieldWriter& w) const override;

 private:
  // Each tile a label drawn from those left, written into the first text found below it.
  void LabelTiles();
  void Release();
  void Slide();

  Ray ray;
  RaycastHit raycasthit;
  Transform* transActivities = nullptr;
  Rigidbody* rigidActivities = nullptr;
  vec3 posMouse{0};
  std::vector<std::string> lstNumber{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"};
};

}  // namespace vindra
