// The sheet's touches, turns, sheets and colours.
#include "toys/Game_57/BubbleController.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiImage.h"
#include "toys/Game_57/Bubble.h"
#include "toys/Kit/ToyShell.h"

namespace vindra::game57 {

namespace {

// The rainbow rows hold 3, 5, 6, 6 and 5 bubbles, then all the rest.
size_t RowOf(size_t index) {
  // upper_bound finds the first row end greater than the index, and its position is the row. Index
  // 2 gives row 0, index 3 gives row 1, and index 25 or more runs past the last end and gives row
  // 5, the last of the six row materials.
  constexpr std::array<size_t, 5> kRowEnds{3, 8, 14, 20, 25};
  return static_cast<size_t>(std::upper_bound(kRowEnds.begin(), kRowEnds.end(), index) - kRowEnds.begin());
}

}  // namespace

// Must come before Start, which takes tranCamera from the camera set here. Only the camera's
// address is kept, so the camera has to outlive its use by this controller.
void BubbleController::Configure(Camera& camera, LayerMask layerCheck, float rangeCheck) {
  mainCamera = &camera;
  _layerCheck = layerCheck;
  _rangeCheck = rangeCheck;
}

// Null until Start has run with a configured camera.
const Transform* BubbleController::TranCamera() const { return tranCamera ? &tranCamera->transform() : nullptr; }

// The bubbles are collected before they are coloured, because SetUpColorMainFidget reaches only
// those already in _bubbles. Without a current sheet only the banner is shown.
void BubbleController::Start() {
  if (mainCamera) tranCamera = &mainCamera->gameObject();
  ToyShell::ShowBanner();
  if (!_currentFidgetBubble) return;
  if (auto* body = _currentFidgetBubble->GetComponent<MeshRenderer>()) _currentLevelMaterials = &body->GetMaterial();
  FillBubbles();
  SetUpColorMainFidget();
}

// Every finger, whatever its phase; the mouse does not play this toy.
void BubbleController::Update() {
  // Touches are dropped while the sheet turns; the completion of Turn's tween lets them in again.
  if (!canInteractive || !mainCamera) return;
  for (int i = 0; i < Input::TouchCount(); ++i) {
    const Touch touch = Input::GetTouch(i);
    if (!touch.mouse) PressUnder(touch.position);
  }
}

void BubbleController::PressUnder(vec2 screenPoint) {
  RaycastHit hit;
  if (!Physics::Raycast(mainCamera->ScreenPointToRay(vec3(screenPoint, 0)), hit, _rangeCheck, _layerCheck)) return;
  Bubble* bubble = hit.gameObject()->GetComponent<Bubble>();
  if (!bubble) return;
  // The name is copied because the callback runs later, when the morph ends. It also holds this,
  // so the controller must still exist then.
  bubble->OnEnter([this, name = hit.gameObject()->name] { OnReset(name); });
}

// Called after each completed morph and after a sheet switch; the name is ignored. The empty check
// matters because any_of over no bubbles is false, which would otherwise count as a finished sheet
// and turn it.
void BubbleController::OnReset(const std::string&) {
  if (_bubbles.empty() || std::any_of(_bubbles.begin(), _bubbles.end(), [](const Bubble* b) { return !b->IsDone; }))
    return;
  // The flags are cleared before the turn. If they stayed set, the first morph completed on the
  // new side would turn the sheet again at once.
  for (Bubble* b : _bubbles) b->OnReset();
  canInteractive = false;
  Turn();
}

// Always half a turn on from wherever the sheet stands, so that it alternates sides.
void BubbleController::Turn() {
  Transform& sheet = _currentFidgetBubble->transform();
  const float y0 = sheet.EulerAngles().y;
  _turn.Kill();
  // The tween holds the sheet that was current when the turn began, so switching sheets midway
  // does not redirect it to the new one.
  _turn = Tweens::Float(y0, y0 + 180, kTurnDuration,
                        [sheet = Ref<GameObject>(_currentFidgetBubble)](float yaw) {
                          if (!sheet) return;
                          // The other two angles are read afresh and written back on each step, so
                          // the turn changes only the yaw.
                          const vec3 euler = sheet->transform().EulerAngles();
                          sheet->transform().SetEulerAngles({euler.x, yaw, euler.z});
                        })
              .SetTarget(this)
              .OnComplete([this] { canInteractive = true; });
}

void BubbleController::PlayAudio() { ToyShell::PlayOneShot(_audioSource, _audioClip); }

// Expects the layout that MakeSheet builds: the sheet's first child holds the bubbles. Their child
// order becomes the row order that RowOf relies on. A sheet without children leaves the list empty
// and so never turns.
void BubbleController::FillBubbles() {
  _bubbles.clear();
  Transform& sheet = _currentFidgetBubble->transform();
  if (sheet.ChildCount() == 0) return;
  Transform& holder = *sheet.GetChild(0);
  for (int i = 0; i < holder.ChildCount(); ++i)
    if (Bubble* b = holder.GetChild(i)->gameObject().GetComponent<Bubble>()) _bubbles.push_back(b);
}

void BubbleController::GiveEveryBubble(const std::shared_ptr<Material>& material) {
  for (Bubble* b : _bubbles) b->OnSetupMa(material);
}

// Made on the first call and only repainted afterwards. The same material serves every sheet, so
// callers repaint it with the wanted colour before passing it to GiveEveryBubble.
Material& BubbleController::PlainMaterial(const Color& color) {
  if (!_plainMaterial) _plainMaterial = Material::Make("Bubble", color, standardShader);
  _plainMaterial->color = color;
  return *_plainMaterial;
}

// Sheets are told apart by name, so their names must differ. All checks come before the first
// change, and a refused switch leaves the current sheet as it was.
void BubbleController::Button_ChangeFidget(GameObject* fidgetChange) {
  if (!fidgetChange || !_currentFidgetBubble || fidgetChange->name == _currentFidgetBubble->name) return;
  auto* body = fidgetChange->GetComponent<MeshRenderer>();
  if (!body) return;
  _currentLevelMaterials = &body->GetMaterial();
  _currentFidgetBubble->SetActive(false);
  fidgetChange->SetActive(true);
  _currentFidgetBubble = fidgetChange;
  PlainMaterial(_currentLevelMaterials->color);
  FillBubbles();
  const bool isDefault = fidgetChange->name == nameDefaultStart;
  if (btn_TypeDefault) btn_TypeDefault->SetActive(isDefault);
  // A white body marks the rainbow look. If the default sheet was given a swatch colour, its body
  // still has that colour on return, and its bubbles get the plain material instead of the rows.
  if (isDefault && _currentLevelMaterials->color == Colors::white)
    SetUpColorMainFidget();
  else
    GiveEveryBubble(_plainMaterial);
  // A sheet whose last bubble came through while another sheet was shown turns now.
  OnReset(std::string());
}

void BubbleController::Button_ChangeColor(const UiImage* image) {
  if (!image || !_currentLevelMaterials) return;
  _currentLevelMaterials->mainTexture = _textureDefault;
  _currentLevelMaterials->color = image->color;
  PlainMaterial(image->color);
  GiveEveryBubble(_plainMaterial);
}

void BubbleController::Button_ChangeTexture() {
  if (!_currentLevelMaterials) return;
  _currentLevelMaterials->mainTexture = _texture7Color;
  // White is also what Button_ChangeFidget tests to bring the rainbow rows back after a visit to
  // another sheet.
  _currentLevelMaterials->color = Colors::white;
  SetUpColorMainFidget();
}

// The row materials are made on the first call, so colors must be filled before Start; later
// changes to it have no effect here.
void BubbleController::SetUpColorMainFidget() {
  if (_rowMaterials.empty())
    for (size_t i = 0; i < colors.size(); ++i)
      _rowMaterials.push_back(Material::Make("Bubble row " + std::to_string(i), colors[i], standardShader));
  for (size_t i = 0; i < _bubbles.size(); ++i) _bubbles[i]->OnSetupMa(_rowMaterials[RowOf(i)]);
}

void BubbleController::DescribeFields(FieldWriter& w) const {
  w("_rangeCheck", _rangeCheck);
  w("_layerCheck", _layerCheck.value);
  w("mainCamera", mainCamera);
  w("tranCamera", tranCamera);
  w("_texture7Color", _texture7Color);
  w("_textureDefault", _textureDefault);
  w.Show("_audioClip", _audioClip ? _audioClip->name : std::string());
  w("_audioSource", _audioSource);
  w("_bubbles", _bubbles);
  w("nameDefaultStart", nameDefaultStart);
  w("_currentFidgetBubble", _currentFidgetBubble);
  w.Show("_currentLevelMaterials", _currentLevelMaterials ? _currentLevelMaterials->name : std::string());
  w("btn_TypeDefault", btn_TypeDefault);
  w.Show("standardShader", static_cast<int>(standardShader));
  w.Show("colors", std::vector<Color>(colors.begin(), colors.end()));
  w("canInteractive", canInteractive);
}

}  // namespace vindra::game57
