// The pop-it board: presses every cell the finger passes over, and turns the board over once two
// different cells have completed a morph, so that they can be pushed back from the other side.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/SceneSingleton.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "engine/tween/Tween.h"

namespace vindra {

class AudioSource;
struct AudioClip;
class Camera;
class GameObject;
class Poppop;
class UiImage;

class PoppopController : public SceneSingleton<PoppopController> {
 public:
  static constexpr float kFlipDuration = 0.25f;

  AudioSource* audioSource = nullptr;
  std::shared_ptr<const AudioClip> clipClick;
  std::vector<Poppop*> poppops;  // every cell under the board, collected at start
  int number = 0;                // flips so far
  bool canInteractive = true;    // false while the board turns over
  std::vector<std::string> listInteractive;  // cells that completed a morph since the last flip

  // Scene configuration: the camera that projects touches (its position decides the side seen),
  // the cells' layers and the longest ray.
  void Configure(Camera& mainCamera, LayerMask layerCheck, float rangeCheck);
  Camera* MainCamera() const { return _mainCamera; }

  void Start() override;
  void Update() override;

  // A colour swatch: recolours the cell touched last.
  void SelectColor(const UiImage* image);
  // Each completed morph of the cell named `nameCheck`.
  void OnReset(const std::string& nameCheck);
  void PlayAudio();

  void DescribeFields(FieldWriter& w) const override;

 private:
  // Turns the board to the yaw of the flip `number` counts, from wherever it is now.
  void Flip();
  void FlipEnded();

  float _rangeCheck = 100;
  LayerMask _layerCheck = LayerMask::Everything();
  Camera* _mainCamera = nullptr;
  Ray _ray;
  RaycastHit _raycastHit;
  Ref<GameObject> _currentActive;
  TweenHandle _flip;
  int _flipsWaiting = 0;  // flips asked for while one ran; each starts when the one before ends
};

}  // namespace vindra
