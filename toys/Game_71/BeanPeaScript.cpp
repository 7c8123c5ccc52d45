// The pea pods' pointer handling and pop sound.
#include "toys/Game_71/BeanPeaScript.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "toys/Game_71/PeaScript.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {

void BeanPeaScript::Start() { ToyShell::ShowBanner(); }

void BeanPeaScript::Update() {
  const vec3 pointer = Input::MousePosition();
  const bool down = Input::GetMouseButtonDown(0), up = Input::GetMouseButtonUp(0);
  // The release of an earlier press in the same frame goes first; a tap of one frame is let go
  // at once, so its pea never stays squeezed under no finger.
  const bool repressed = Input::ReleasedAndPressedAgain(0);
  if (repressed) ReleaseAll();
  if (down) {
    Press(pointer);
    // After a re-press, the release seen here belongs to the earlier press, already handled above;
    // the new one is still held and must keep its pea.
    if (up && !repressed) ReleaseAll();
  } else if (Input::GetMouseButton(0)) {
    Hold(pointer);
  } else if (up) {
    ReleaseAll();
  }
}

// A press that misses holds nothing, but Hold can still pick up a pea when the finger slides onto
// one.
void BeanPeaScript::Press(const vec3& pointer) {
  PeaScript* pea = PeaAt(pointer);
  if (!pea) return;
  if (std::find(_nowClick.begin(), _nowClick.end(), pea) == _nowClick.end()) {
    _nowClick.emplace_back(pea);
    nowTimeClick.push_back(0);
  }
  _posMouse = pointer;
}

// Within 10 pixels of the settled point the squeeze grows; a larger move makes the pointer the new
// settled point and adds no squeeze in that frame.
void BeanPeaScript::Hold(const vec3& pointer) {
  if (glm::distance(pointer, _posMouse) < kStillPixels) {
    for (size_t i = 0; i < _nowClick.size(); ++i) {
      // Both lists share one index, so they must grow and empty together. At speedChange 1, fifty
      // frames of 0.02 s bring the squeeze to 1.
      nowTimeClick[i] += Time::DeltaTime() * speedChange;
      if (PeaScript* pea = _nowClick[i].Get()) pea->OnEnter(nowTimeClick[i]);
    }
    return;
  }
  _posMouse = pointer;
  PeaScript* pea = PeaAt(pointer);
  // Sliding over empty space or within the same pea keeps the squeeze reached so far.
  if (!pea || std::find(_nowClick.begin(), _nowClick.end(), pea) != _nowClick.end()) return;
  // Letting go before adding keeps the list at one pea.
  ReleaseAll();
  _nowClick.emplace_back(pea);
  nowTimeClick.push_back(0);
}

// Peas destroyed meanwhile are skipped; OnReset starts the spring-back of the others.
void BeanPeaScript::ReleaseAll() {
  for (const Ref<PeaScript>& pea : _nowClick)
    if (pea) pea->OnReset();
  _nowClick.clear();
  nowTimeClick.clear();
}

PeaScript* BeanPeaScript::PeaAt(const vec3& pointer) const {
  if (!_mainCamera) return nullptr;
  RaycastHit hit;
  if (!Physics::Raycast(_mainCamera->ScreenPointToRay(pointer), hit, rangeCheck, layerCheck)) return nullptr;
  PeaScript* pea = hit.collider->gameObject().GetComponent<PeaScript>();
  return pea && pea->Enabled() ? pea : nullptr;  // a pea disabled for a bad shape stays still
}

// Does not look at the sound setting itself: PeaScript::Pop checks it before calling.
void BeanPeaScript::PlayAudio() {
  if (_clipClick.empty() || !_audioSource) return;
  _audioSource->PlayOneShot(_clipClick[static_cast<size_t>(Random::Range(0, static_cast<int>(_clipClick.size())))]);
}

void BeanPeaScript::DescribeFields(FieldWriter& w) const {
  w("_audioSource", _audioSource);
  w("_clipClick", _clipClick);
  w("_mainCamera", _mainCamera);
  w("rangeCheck", rangeCheck);
  w("layerCheck", layerCheck.value);
  w("speedChange", speedChange);
  w.State("_nowClick", _nowClick);
  w.State("nowTimeClick", nowTimeClick);
  w.State("_posMouse", _posMouse);
}

}  // namespace vindra
