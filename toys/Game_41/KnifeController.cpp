// Chops, the fruit change and the counter.
#include "toys/Game_41/KnifeController.h"

#include "engine/core/ObjectLifecycle.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {

namespace {
// Runs hold-to-chop as a chain of tweens and one coroutine. Update starts a chop while isDone and
// isSlice are both false; at the bottom of the stroke the fruit gives up a slice, and the knife
// either steps on to the next one or waits for the fruit change. The change goes from ResetFruit
// through BackToStart to Ready, which clears both flags so that chopping can resume.
constexpr float kSlideSeconds = 0.5f;
constexpr float kPauseSeconds = 0.25f;
constexpr float kBackSeconds = 0.25f;
const vec3 kLyingDown{90, 0, 0};  // the templates stand along their y axis
}  // namespace

void KnifeController::Start() {
  nowFruit = MakeFruit(posSpawn);
  if (_cameraTrans) _cameraTrans->transform().SetPosition(posCameraStart);
  if (_knifeTrans) _knifeTrans->transform().SetPosition(posKnifeStart);
  // Kept as an offset, so AfterChop can place the camera from the knife's target alone.
  rangeCamera = posCameraStart - posKnifeStart;
  ShowNumber();
  ToyShell::ShowBanner();
}

// ResetFruit reads members after its pause, so it must not outlive the controller.
void KnifeController::OnDestroy() { StopAllCoroutines(); }

void KnifeController::Update() {
  if (isDone || isSlice || !Input::GetMouseButton(0)) return;
  const EventSystem* events = EventSystem::Current();
  if (events && events->IsPointerOverGameObject()) return;
  Chop();
}

void KnifeController::Chop() {
  // Tested before isSlice is set; otherwise the flag would stay on with no tween to clear it.
  if (!_knifeTrans) return;
  isSlice = true;
  Transform& knife = _knifeTrans->transform();
  const vec3 at = knife.Position();
  Tweens::DOMove(knife, {at.x, kChopHeight, at.z}, kChopSeconds).OnComplete([self = Ref(this)] {
    if (self) self->AfterChop();
  });
}

void KnifeController::AfterChop() {
  GameObject* next = nowFruit ? nowFruit->Slice() : nullptr;
  if (!next) {
    // The change that the last slice started clears isSlice when it ends; without a fruit there
    // is nothing to wait for.
    if (!isDone) isSlice = false;
    return;
  }
  ToyShell::PlayOneShot(audioSource.Get(), audioSlice);
  Transform& knife = _knifeTrans->transform();
  // The next slice is still kinematic and in place, so its centre gives the step: a centre at z
  // 0.4 sends the blade to z 0.6, back up at the rest height.
  const vec3 target{knife.Position().x, kRestHeight, next->transform().Position().z + kPastSlice};
  Tweens::DOMove(knife, target, kChopSeconds).OnComplete([self = Ref(this)] {
    if (self) self->isSlice = false;
  });
  if (_cameraTrans) Tweens::DOMove(_cameraTrans->transform(), target + rangeCamera, kChopSeconds);
}

void KnifeController::OnReset() {
  if (isDone || isSlice) return;
  ChangeFruit();
}

void KnifeController::ChangeFruit() {
  if (isDone) return;
  // Set before the coroutine starts, so AfterChop, which tests it once Slice returns null, leaves
  // isSlice on during the change.
  isDone = true;
  StartCoroutine(ResetFruit());
}

Routine KnifeController::ResetFruit() {
  ++number;
  ToyShell::PlayOneShot(audioSource.Get(), audioDone);
  ToyShell::Haptic();
  ShowNumber();
  if (Fruit* finished = nowFruit.Get(); finished && posLeft) {
    Tweens::DOMove(finished->transform(), posLeft->transform().Position(), kSlideSeconds)
        .OnComplete([gone = Ref<GameObject>(&finished->gameObject())] {
          if (gone) Destroy(gone.Get());
        });
  }
  nowFruit = MakeFruit(posRight ? posRight->transform().Position() : posSpawn);
  // The new fruit sets off 0.25 s into the old one's 0.5 s slide, arrives at 0.75 s, and the knife
  // is ready at about 1 s.
  co_await WaitForSeconds{kPauseSeconds};
  // Even with no new fruit the knife goes back, because that path clears the flags.
  if (!nowFruit) {
    BackToStart();
    co_return;
  }
  Tweens::DOMove(nowFruit->transform(), posSpawn, kSlideSeconds).OnComplete([self = Ref(this)] {
    if (self) self->BackToStart();
  });
}

void KnifeController::BackToStart() {
  if (_knifeTrans) Tweens::DOMove(_knifeTrans->transform(), posKnifeStart, kBackSeconds);
  if (!_cameraTrans) {
    Ready();
    return;
  }
  // The knife and camera take equal time, so the end of the camera's move stands for both.
  Tweens::DOMove(_cameraTrans->transform(), posCameraStart, kBackSeconds).OnComplete([self = Ref(this)] {
    if (self) self->Ready();
  });
}

void KnifeController::Ready() {
  isDone = false;
  isSlice = false;
}

Fruit* KnifeController::MakeFruit(const vec3& position) const {
  if (pref_FruitSlice.empty()) return nullptr;
  const std::string& path = pref_FruitSlice[Random::Range(0, static_cast<int>(pref_FruitSlice.size()))];
  // Placed before its bodies join physics: a kinematic body moved later sweeps there, pushing.
  ConstructionScope placeFirst;
  GameObject* fruit = Resources::Instantiate(path);
  if (!fruit) return nullptr;
  fruit->transform().SetPosition(position);
  fruit->transform().SetEulerAngles(kLyingDown);
  return fruit->GetComponent<Fruit>();
}

void KnifeController::ShowNumber() const {
  if (_numberText) _numberText->text = std::to_string(number);
}

void KnifeController::DescribeFields(FieldWriter& w) const {
  w("audioSource", audioSource);
  w("audioSlice", audioSlice);
  w("audioDone", audioDone);
  w("_cameraTrans", _cameraTrans);
  w("_knifeTrans", _knifeTrans);
  w("posSpawn", posSpawn);
  w("posKnifeStart", posKnifeStart);
  w("posCameraStart", posCameraStart);
  w("posRight", posRight);
  w("posLeft", posLeft);
  w("_numberText", _numberText);
  w("pref_FruitSlice", pref_FruitSlice);
  w.State("number", number);
  w.State("rangeCamera", rangeCamera);
  w.State("isDone", isDone);
  w.State("isSlice", isSlice);
  w.State("nowFruit", nowFruit);
}

}  // namespace vindra
