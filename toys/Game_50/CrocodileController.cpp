// Games, pushes and the bite.
#include "toys/Game_50/CrocodileController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "toys/Game_50/GameNotice.h"
#include "toys/Game_50/Tooth.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {

void CrocodileController::Start() {
  if (_crocodileTrans) defaultAngle = _crocodileTrans->transform().EulerAngles();
  ToyShell::ShowBanner();
  OnReset();
}

void CrocodileController::Update() {
  if (isComplete || !Input::GetMouseButtonDown(0) || !mainCamera) return;
  RaycastHit hit;
  if (!Physics::Raycast(mainCamera->ScreenPointToRay(Input::MousePosition()), hit, rangeCheck, layerCheck)) return;
  Tooth* tooth = hit.gameObject()->GetComponent<Tooth>();
  if (!tooth) return;
  --numberTouch;
  tooth->OnClick();
}

void CrocodileController::OnReset() {
  CancelInvoke("OnReset");
  const int bad = Random::Range(0, static_cast<int>(tooths.size()));
  for (size_t i = 0; i < tooths.size(); ++i)
    if (tooths[i]) tooths[i]->OnReset(static_cast<int>(i) == bad);
  isComplete = false;
  numberTouch = static_cast<int>(tooths.size()) - 1;
  if (_crocodileTrans) {
    Tweens::Kill(&_crocodileTrans->transform());
    _crocodileTrans->transform().SetEulerAngles(defaultAngle);
  }
  if (notice && _games++ > 0) notice->Show("New game");
}

// A second push on the bad tooth arrives while the jaw is already shut: it bites no more.
void CrocodileController::Bite() {
  if (isComplete) return;
  isComplete = true;
  if (_crocodileTrans)
    Tweens::DORotate(_crocodileTrans->transform(), biteAngle, kBiteSeconds).OnComplete([this] {
      ToyShell::PlayOneShot(audioSource, audioBite);
    });
  // The bite decides when the next game comes, even if a safe finish had asked for one already.
  CancelInvoke("OnReset");
  ScheduleNewGame();
}

void CrocodileController::PlayAudioTooth() {
  ToyShell::PlayOneShot(audioSource, audioTooth);
  if (numberTouch > 0 || isComplete) return;
  if (!IsInvoking("OnReset") && notice) notice->Show("All safe!");
  ScheduleNewGame();
}

// One new game at a time: further pushes while one waits would cut into the next game.
void CrocodileController::ScheduleNewGame() {
  if (!IsInvoking("OnReset")) Invoke("OnReset", kNewGameDelay);
}

const MessageTable* CrocodileController::Messages() const {
  static const MessageTable table = MessageTable().On("OnReset", &CrocodileController::OnReset);
  return &table;
}

void CrocodileController::DescribeFields(FieldWriter& w) const {
  w("audioSource", audioSource);
  w("mainCamera", mainCamera);
  w("tooths", tooths);
  w("rangeCheck", rangeCheck);
  w("layerCheck", layerCheck.value);
  w("audioTooth", audioTooth);
  w("audioBite", audioBite);
  w("_crocodileTrans", _crocodileTrans);
  w.State("defaultAngle", defaultAngle);
  w("biteAngle", biteAngle);
  w.State("isComplete", isComplete);
  w.State("numberTouch", numberTouch);
  w("notice", notice);
  w.Show("newGamePending", IsInvoking("OnReset"));
}

}  // namespace vindra
