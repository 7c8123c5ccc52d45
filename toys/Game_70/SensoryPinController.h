// The pump top: each tap beside the top pushes its plunger down and back up and adds spin at the
// bottom of the stroke; a touch on the spinning top stops it dead; the spin slows down steadily
// and hums higher the faster it turns.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/physics/LayerMask.h"
#include "engine/tween/Tween.h"

namespace vindra {

class AudioSource;
struct AudioClip;
class Camera;

class SensoryPinController : public Component {
 public:
  static constexpr float kRestZ = 1.97f;     // the plunger's local z at rest
  static constexpr float kPressedZ = 1.7f;   // and at the bottom of a stroke
  static constexpr float kHalfStroke = 0.1f;  // seconds down, and again up

  // Configuration, set by the scene.
  Ref<GameObject> _btnTrans;  // the plunger; moves along its local z
  Ref<GameObject> _pinTrans;  // the top; turns about its own z
  Ref<AudioSource> _audioSource;
  std::shared_ptr<const AudioClip> _clipClick;
  Ref<Camera> _mainCamera;
  float rangeCheck = 100;
  LayerMask layerMask;  // the top's collider, tagged "Item"
  float _maxSpeed = 1080;   // degrees per second
  float _speedAdd = 120;    // degrees per second, per stroke
  float _speedDegree = 60;  // slow-down, degrees per second per second
  // The hum of the turning top: a loop whose pitch and loudness follow the speed.
  Ref<AudioSource> humSource;
  float humVolume = 0.55f;             // at full speed
  float humPitchAtRest = 0.55f;        // what the speed maps from ...
  float humPitchAtFullSpeed = 1.25f;  // ... and to

  void Start() override;
  void Update() override;
  void DescribeFields(FieldWriter& w) const override;

 private:
  void InputStep();
  void Stroke();
  void Spin();
  void Hum();

  bool isPin = false;      // a stroke is in progress
  float currentSpeed = 0;  // degrees per second
  TweenHandle _stroke;     // the half of the stroke under way
};

}  // namespace vindra
