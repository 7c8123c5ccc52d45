// The fidget spinner: an arm drag sets it spinning, a centre drag carries it, and the spin slows down.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "engine/ui/RectTransform.h"

namespace vindra {

class SpinnerController : public Component {
 public:
  // Configuration, set by the scene.
  int direction = 1;       // +1 or -1; set by each release that swept an angle
  float _rangeCheck = 25;  // input ray length, world units
  LayerMask _layerCheck;   // the spinner's colliders; the centre piece's is tagged "Spin"
  Ref<Camera> _cameraMain;
  Ref<GameObject> m_tran_Spinner;  // the spinning body; turns about its local z
  // Degrees per frame. Kept below half the 120° between two arms, so the fastest spin still reads
  // as turning forwards, and it dies out within 3 × 45 s.
  float maxRotateSpeed = 45;
  Ref<Renderer> armRenderer;     // recoloured by SetColor
  std::vector<Color> armColors;  // SetColor's choices, by colorType
  // A centre drag keeps the whole spinner (every point within `reach` world units of the toy's
  // root, whichever way it has turned) above this widget row and below the overlay's buttons.
  float reach = 0;
  Ref<RectTransform> playFloor;

  // Set at Start: the toy's root, moved by a centre drag.
  Ref<GameObject> trans;

  void Start() override;
  void Update() override;
  // Recolours the arms with armColors[colorType]; other values change nothing.
  void SetColor(int colorType);
  void DescribeFields(FieldWriter& w) const override;

 private:
  void GrabTest(const vec3& pointer);
  void ArmDrag(const vec3& pointer);
  void CentreDrag(const vec3& pointer);
  void Release();
  void Spin();
  // The body's centre on screen, in pixels (z = 0): the point an arm drag's angle is measured about.
  vec3 Pivot() const;
  // The open part of the screen, in world units: inside the safe area, between the overlay's
  // buttons and playFloor.
  Rect PlayArea() const;

  float _rotateSpeed = 0;  // degrees per frame
  float angleRotate_ = 0;  // degrees swept by the current arm drag
  float timeClick = 0;     // seconds of the current arm drag
  vec3 previousPos{0};     // pointer at the previous frame of an arm drag, pixels, z = 0
  RaycastHit _raycasthit;
  bool isClickSpinner = false;
  bool isClickMid = false;
};

}  // namespace vindra
