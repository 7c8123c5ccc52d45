// The tool's movement and the change of fruit.
#include "toys/Game_5/SeedRemoveController.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "toys/Game_5/FruitScript.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {

namespace {
constexpr float kViewMargin = 40;  // pixels kept between the tool's tip and the screen's edges
}  // namespace

// The first tool is the one in play until a change of fruit draws again.
void SeedRemoveController::Start() {
  _currentTool = _trans_Tool_1;
  if (_trans_Tool_2) _trans_Tool_2->SetActive(false);
}

void SeedRemoveController::Update() {
  const vec3 pointer = Input::MousePosition();
  if (Input::GetMouseButtonDown(0)) {
    // A press only records where the finger is. Movement comes from the difference between frames,
    // so the tool keeps its place instead of jumping to the finger.
    posMouse = pointer;
  } else if (Input::GetMouseButton(0)) {
    if (_currentTool) {
      Transform& tool = _currentTool->transform();
      const vec3 step = (pointer - posMouse) * _speedMove * Time::DeltaTime();
      tool.SetPosition(KeptInView(tool.Position() + vec3(step.x, step.y, 0)));
    }
    posMouse = pointer;
  }
}

// The open part of the screen is turned into world corners at the tool's own depth, and x and y
// are held between them; z is kept. Without a camera the position passes unchanged.
vec3 SeedRemoveController::KeptInView(const vec3& position) const {
  if (!mainCamera) return position;
  const Rect open = ToyShell::OpenScreen(kViewMargin, false);
  const float depth = mainCamera->WorldToScreenPoint(position).z;
  const vec3 low = mainCamera->ScreenToWorldPoint({open.x + kViewMargin, open.y + kViewMargin, depth});
  const vec3 high = mainCamera->ScreenToWorldPoint({open.max().x - kViewMargin, open.max().y, depth});
  // `std::clamp` needs its lower bound first, and the corners may come out swapped if the view is
  // turned, hence the min and max.
  return {std::clamp(position.x, std::min(low.x, high.x), std::max(low.x, high.x)),
          std::clamp(position.y, std::min(low.y, high.y), std::max(low.y, high.y)), position.z};
}

void SeedRemoveController::PlaySound() {
  if (audioSource && clipRemove) audioSource->PlayOneShot(clipRemove);
}

// Reached from `FruitScript::SetNumberSeed` when the count runs out. The next fruit leaves the
// waiting list here, but the finished one joins it only in `FruitLeft`, so a fruit can't follow
// itself while another waits.
void SeedRemoveController::OnReset() {
  GameObject* finished = _currentFruit.Get();
  if (!finished) return;
  // With nobody waiting, the same fruit comes back.
  GameObject* picked = finished;
  // Destroyed fruits are dropped before the draw, so the index lands on a live one.
  std::erase_if(fruits, [](const Ref<GameObject>& fruit) { return !fruit; });
  if (!fruits.empty()) {
    const auto index = static_cast<size_t>(Random::Range(0, static_cast<int>(fruits.size())));
    picked = fruits[index].Get();
    fruits.erase(fruits.begin() + static_cast<std::ptrdiff_t>(index));
  }
  ToyShell::PlayOneShot(audioSource, clipChange);
  // The fruit may still be sliding in, and two tweens would pull it to different places.
  Tweens::Kill(&finished->transform());
  Tweens::DOMove(finished->transform(), _leftVector, FruitScript::kSlideSeconds)
      .OnComplete([this, finished = Ref<GameObject>(finished), picked = Ref<GameObject>(picked)] {
        FruitLeft(finished.Get(), picked.Get());
      });
}

void SeedRemoveController::FruitLeft(GameObject* finished, GameObject* picked) {
  if (finished) {
    // Parked on the right while hidden, so its next `OnEnable` slides it in from there.
    finished->transform().SetPosition(_rightVector);
    finished->SetActive(false);
    if (FruitScript* fruit = finished->GetComponent<FruitScript>()) fruit->OnReset();
    if (finished != picked) fruits.emplace_back(finished);
  }
  // Set before the fruit is activated, because `OnEnable` runs `SetNumberSeed`, and a fruit
  // without seeds calls `OnReset` straight away, which reads `_currentFruit`. If the same fruit
  // comes back, having been switched off above is what makes `OnEnable` run again and restore its
  // count.
  _currentFruit = picked;
  if (picked) picked->SetActive(true);
  // A draw "0 or 1" over [0, 2): both tools come up.
  if (_currentTool) _currentTool->SetActive(false);
  _currentTool = Random::Range(0, 2) == 1 ? _trans_Tool_2 : _trans_Tool_1;
  if (_currentTool) _currentTool->SetActive(true);
}

void SeedRemoveController::DescribeFields(FieldWriter& w) const {
  w("_currentFruit", _currentFruit);
  w("fruits", fruits);
  w("_trans_Tool_1", _trans_Tool_1);
  w("_trans_Tool_2", _trans_Tool_2);
  w("_speedMove", _speedMove);
  w("_leftVector", _leftVector);
  w("_rightVector", _rightVector);
  w("audioSource", audioSource);
  w.Show("clipRemove", clipRemove ? clipRemove->name : std::string());
  w("mainCamera", mainCamera);
  w.Show("clipChange", clipChange ? clipChange->name : std::string());
  w.State("_currentTool", _currentTool);
  w.State("posMouse", posMouse);
}

}  // namespace vindra
