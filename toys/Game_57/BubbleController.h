// The bubble sheet: every finger on the screen presses the bubbles under it; when every bubble
// of the sheet is through, the sheet turns half a turn. Buttons switch sheets, give the sheet one
// colour or bring back its rainbow rows.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/SceneSingleton.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/RenderBackend.h"
#include "engine/tween/Tween.h"

namespace vindra {
class AudioSource;
struct AudioClip;
class Camera;
class GameObject;
class Material;
class Texture;
class UiImage;
}  // namespace vindra

namespace vindra::game57 {

class Bubble;

class BubbleController : public SceneSingleton<BubbleController> {
 public:
  static constexpr float kTurnDuration = 0.25f;

  std::shared_ptr<Texture> _texture7Color;   // the sheet body's rainbow
  std::shared_ptr<Texture> _textureDefault;  // its plain look
  std::shared_ptr<const AudioClip> _audioClip;
  AudioSource* _audioSource = nullptr;
  std::vector<Bubble*> _bubbles;   // of the current sheet, in row order
  std::string nameDefaultStart;    // the sheet that offers the rainbow look
  Ref<GameObject> _currentFidgetBubble;
  Ref<GameObject> btn_TypeDefault;  // the rainbow button
  ShaderKind standardShader = ShaderKind::Standard;
  std::array<Color, 6> colors{};  // the rainbow rows, top first
  bool canInteractive = true;     // false while the sheet turns

  // Scene configuration: the camera that casts the touches (its object decides the side seen),
  // the bubbles' layers and the longest ray.
  void Configure(Camera& mainCamera, LayerMask layerCheck, float rangeCheck);
  const Transform* TranCamera() const;

  void Start() override;
  void Update() override;

  void OnReset(const std::string& nameCheck);
  void PlayAudio();
  void Button_ChangeFidget(GameObject* fidgetChange);
  void Button_ChangeColor(const UiImage* image);
  void Button_ChangeTexture();
  void SetUpColorMainFidget();

  void DescribeFields(FieldWriter& w) const override;

 private:
  void PressUnder(vec2 screenPoint);
  void FillBubbles();
  void GiveEveryBubble(const std::shared_ptr<Material>& material);
  Material& PlainMaterial(const Color& color);
  void Turn();

  float _rangeCheck = 100;
  LayerMask _layerCheck = LayerMask::Everything();
  Camera* mainCamera = nullptr;
  Ref<GameObject> tranCamera;
  Material* _currentLevelMaterials = nullptr;  // the current sheet body's own instance
  // Made once and recoloured: every button press used to make new ones.
  std::shared_ptr<Material> _plainMaterial;
  std::vector<std::shared_ptr<Material>> _rowMaterials;
  TweenHandle _turn;
};

}  // namespace vindra::game57
