// The slicing cycle: gliding, the knife's stroke, the cut and the piece that follows the blade.
#include "toys/Game_66/AsmrSlicingController.h"

#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {

namespace {
constexpr float kKnifeTravel = 4;         // from the rest height down to the lowest point
constexpr float kFinishDistance = 0.1f;   // the stroke is finished this close to the lowest point
constexpr float kKnifeReturnSeconds = 0.15f;
constexpr float kSetUpDelaySeconds = 3;
}  // namespace

void AsmrSlicingController::Configure(GameObject& knife, std::vector<std::string> slicingObjects) {
  _knife = &knife;
  _slicingObject = std::move(slicingObjects);
}

void AsmrSlicingController::Start() {
  if (!_knife) {
    Debug::LogError("AsmrSlicingController has no knife; call Configure in the scene");
    return;
  }
  _knifePosStart = _knife->transform().Position();
  _knifePosEnd = _knifePosStart - vec3(0, kKnifeTravel, 0);
  if (_knife->transform().ChildCount() > 0) _pointSlicing = &_knife->transform().GetChild(0)->gameObject();
  OnSetup();
  if (audioSource) ToyShell::MuteWhileSoundOff(*audioSource);
  ToyShell::ShowBanner();
}

void AsmrSlicingController::OnDestroy() { StopAllCoroutines(); }

void AsmrSlicingController::Update() {
  if (!_knife) return;
  if (!isSlice && isMove && _currentObjSlice) {
    Transform& glide = _currentObjSlice->transform();
    glide.Translate(glide.Right() * speedMove * Time::DeltaTime(), Space::Self);
  }
  // A release in the frame of the next press ends the earlier stroke first; a press and release
  // within one frame is a press and then a release, so the object glides on after a quick tap.
  const bool again = Input::ReleasedAndPressedAgain(0);
  if (again) Release();
  if (Input::GetMouseButtonDown(0)) {
    // A knife still rising must not finish after the press: its completion would start the glide
    // again under the descending knife. It finishes now instead, with the same effect.
    Tweens::Kill(&_knife->transform(), true);
    timeChange = 0;
    isMove = false;
  } else if (Input::GetMouseButton(0)) {
    Hold();
  }
  if (Input::GetMouseButtonUp(0) && !again) Release();
}

void AsmrSlicingController::Hold() {
  if (finishSlice) return;
  timeChange += Time::DeltaTime() * speedChange;
  _knife->transform().SetPosition(Math::Lerp(_knifePosStart, _knifePosEnd, timeChange));
  if (glm::distance(_knife->transform().Position(), _knifePosEnd) < kFinishDistance) FinishStroke();
  if (_cut._inProgress && _currentObjSlice) FollowKnife();
}

void AsmrSlicingController::FinishStroke() {
  finishSlice = true;
  if (audioSource) audioSource->Pause();
  ToyShell::PlayOneShot(audioSourceEffect.Get(), clipEnd);
  _cut.LetGo();
}

// "_PointY" runs from 0.1 with the knife at rest to -0.1 at its lowest point, and moves only while
// the knife is lower inside the object than ever since the last slice.
void AsmrSlicingController::FollowKnife() {
  const float localHeight = _currentObjSlice->transform().InverseTransformPoint(_knife->transform().Position()).y;
  if (_cut._pointY <= localHeight) return;
  _cut._pointY = localHeight;
  const float t = Math::InverseLerp(_knifePosStart.y, _knifePosEnd.y, KnifeHeight());
  _cut.SetOnMaterials("_PointY", Math::Lerp(kPointYAtRest, -kPointYAtRest, t));
}

void AsmrSlicingController::Release() {
  isMove = true;
  MoveKnifeHeight(_knifePosStart.y);
}

void AsmrSlicingController::MoveKnifeHeight(float height) {
  Tweens::DOMoveY(_knife->transform(), height, kKnifeReturnSeconds).OnComplete([self = Ref(this)] {
    if (!self) return;
    self->isMove = true;
    if (self->finishSlice) {
      self->isSlice = false;
      self->finishSlice = false;
    }
  });
}

float AsmrSlicingController::KnifeHeight() const { return _knife->transform().Position().y; }

void AsmrSlicingController::OnTriggerEnter(Collider& other) {
  if (!other.gameObject().CompareTag("Item")) return;
  Cut(other.gameObject(), 0);
  if (!isSlice) {
    isSlice = true;  // the first contact stops the glide and is silent
    return;
  }
  if (audioSource && !audioSource->IsPlaying() && !finishSlice) audioSource->Play();
}

void AsmrSlicingController::OnTriggerExit(Collider& other) {
  if (other.gameObject().CompareTag("Item") && audioSource && audioSource->IsPlaying()) audioSource->Pause();
}

// The cut-off piece's "_PointX" is its centre's height.
void AsmrSlicingController::Cut(GameObject& target, int id) { _cut.Cut(*this, target, id, 1); }

void AsmrSlicingController::OnSetup() {
  if (_currentObjSlice) Destroy(_currentObjSlice.Get());
  _cut.LetGo();
  isSlice = false;
  Tweens::DOMoveY(_knife->transform(), _knifePosStart.y, kKnifeReturnSeconds).OnComplete([self = Ref(this)] {
    if (!self) return;
    self->isMove = true;
    if (self->_slicingObject.empty()) return;
    const std::string& path = self->_slicingObject[Random::Range(0, static_cast<int>(self->_slicingObject.size()))];
    self->_currentObjSlice = Resources::Instantiate(path);
  });
}

Routine AsmrSlicingController::CallSetUp() {
  co_await WaitForSeconds{kSetUpDelaySeconds};
  _setUpWaiting = 0;
  OnSetup();
}

void AsmrSlicingController::OnSetUpAfterTime() {
  // Two set-ups in a row would make two objects, the first left behind for good.
  if (_setUpWaiting) return;
  _setUpWaiting = StartCoroutine(CallSetUp());
}

void AsmrSlicingController::DescribeFields(FieldWriter& w) const {
  w("audioSource", audioSource);
  w("audioSourceEffect", audioSourceEffect);
  w.Show("clipEnd", clipEnd ? clipEnd->name : std::string());
  w("_knife", _knife);
  w("speedChange", speedChange);
  w("speedMove", speedMove);
  w("_slicingObject", _slicingObject);
  w("_pointSlicing", _pointSlicing);
  w("_knifePosStart", _knifePosStart);
  w("_knifePosEnd", _knifePosEnd);
  w("_currentObjSlice", _currentObjSlice);
  w("isMove", isMove);
  w("isSlice", isSlice);
  w("finishSlice", finishSlice);
  w("timeChange", timeChange);
  w.State("_setUpWaiting", _setUpWaiting);
  _cut.Describe(w);
}

}  // namespace vindra
