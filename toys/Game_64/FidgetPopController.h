// A pop shape: presses the cells under the finger and turns the shape, by hand (a drag that
// starts off the cells) or by itself (half a turn once every cell has completed a morph).
#pragma once

#include <memory>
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
class PopCon;
class UiImage;

class FidgetPopController : public SceneSingleton<FidgetPopController> {
 public:
  static constexpr float kTurnDuration = 0.25f;

  AudioSource* audioSource = nullptr;
  std::shared_ptr<const AudioClip> clipClick;
  float speedRotate = 40;        // hand turn, degrees per pixel per second
  std::vector<PopCon*> poppops;  // every cell under the shape, collected at start
  bool isInteractive = false;  // the current touch began on a cell
  bool canInteractive = true;  // false while the shape turns over
  int number = -1;             // automatic turns so far, from -1

  // Scene configuration: the camera that projects touches (its object decides the side seen),
  // the cells' layers, the longest ray and the mode.
  void Configure(Camera& mainCamera, LayerMask layerCheck, float rangeCheck, bool autoRotate);
  const Transform* CamPos() const;
  bool AutoRotate() const { return _autoRotate; }
  // Switches the mode while playing; see the definition for how the shape settles.
  void SetAutoRotate(bool autoRotate);

  void Start() override;
  void Update() override;

  // A colour swatch: every cell takes its colour.
  void SelectColor(const UiImage* image);
  void Func_AutoRotate();
  void OnReset();
  void PlayAudio();

  void DescribeFields(FieldWriter& w) const override;

 private:
  void CellTest();
  void HandTurn();
  void TurnOver();
  void SettleForAutoTurn();

  float _rangeCheck = 100;
  LayerMask _layerCheck = LayerMask::Everything();
  Camera* _mainCamera = nullptr;
  Ref<GameObject> _camPos;
  bool _autoRotate = true;
  Ray _ray;
  RaycastHit _raycastHit;
  Ref<GameObject> _currentActive;
  vec3 mousePos{0};
  TweenHandle _turn;
};

}  // namespace vindra
