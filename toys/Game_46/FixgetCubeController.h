// The fidget cube's input: a press on a control ("Item") works it for as long as the finger stays
// down, told by the messages "Action" and "DeAction"; a press anywhere else turns the whole cube
// under the drag. The scene's texture buttons dress the cube's body.
#pragma once

#include <memory>

#include "core/SceneSingleton.h"
#include "engine/math/Math.h"
#include "engine/physics/LayerMask.h"

namespace vindra {

class AudioSource;
class Camera;
class GameObject;
class Material;
class Texture;

class FixgetCubeController : public SceneSingleton<FixgetCubeController> {
 public:
  float speedRotate = 2;  // degrees of cube rotation per pixel of drag
  float rangeCheck = 10;  // longest input ray
  LayerMask layerCheck = LayerMask::Everything();
  Camera* mainCamera = nullptr;
  GameObject* fixgetTrans = nullptr;  // the cube that turns under a drag
  AudioSource* audioSource = nullptr;  // through which most controls play their one-shots
  bool useRotate = true;
  bool isRotate = false;  // a cube drag is in progress
  vec3 posStart{0};       // pointer pixels at the drag's previous frame, or at the last press
  bool isCheck = false;   // a control is held
  Ref<GameObject> nowAction;

  // The body's material, whose main texture the texture buttons replace.
  void SetMainMaterials(std::shared_ptr<Material> material) { _mainMaterials = std::move(material); }

  void Start() override;
  void Update() override;
  // A texture button.
  void ChangeTexture2D(std::shared_ptr<Texture> texture2D);

  void DescribeFields(FieldWriter& w) const override;

 private:
  void PressTest();
  void DragCube();

  std::shared_ptr<Material> _mainMaterials;
};

}  // namespace vindra
