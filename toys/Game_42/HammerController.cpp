// The hammer's taps, strikes, markers and board changes.
#include "toys/Game_42/HammerController.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "toys/Game_42/Rusty.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {

namespace {

// Pixels kept between a nail's head and the overlay's buttons or the banner.
constexpr float kReachClearance = 40;
// Bounds the random draws for a nail, so a crowded or small area cannot keep NailPlace looping.
constexpr int kPlaceTries = 32;

void SetWorldX(GameObject* board, float x) {
  if (!board) return;
  const vec3 p = board->transform().Position();
  board->transform().SetPosition({x, p.y, p.z});
}

}  // namespace

void HammerController::SetNumber(int value) {
  number = value;
  if (numberText) numberText->text = std::to_string(number);
}

// The first board arrives through an ordinary board change: the one set as _nextBG slides in, and
// its nails are placed when it lands.
void HammerController::Start() {
  OnReset();
  ToyShell::ShowBanner();
}

void HammerController::Update() {
  if (isTab || !Input::GetMouseButtonDown(0) || !mainCamera) return;
  if (const EventSystem* events = EventSystem::Current(); events && events->IsPointerOverGameObject()) return;
  RaycastHit hit;
  if (!Physics::Raycast(mainCamera->ScreenPointToRay(Input::MousePosition()), hit, rangeCheck, layerCheck)) return;
  // Set once the ray has hit, so a tap that misses leaves the hammer free. It blocks further taps
  // until Effect_Hammer or Strike clears it.
  isTab = true;
  GameObject* item = hit.gameObject();
  // Only a nail is struck as a nail; anything else tagged "Item" takes the board's knock.
  Rusty* rusty = item->CompareTag("Item") ? item->GetComponent<Rusty>() : nullptr;
  if (rusty) {
    const vec3 nail = item->transform().Position();
    // Aimed at the nail's own position, wherever on it the tap landed; a board knock below uses
    // the hit point instead.
    const vec3 posEnd{nail.x, nail.y + yAxis, kStrikeDepth};
    const vec3 posMove{posEnd.x, posEnd.y, kStrikeDepth - kLift};
    if (_hammer) _hammer->transform().SetPosition(posMove);
    Effect_Hammer(kStrikes, posMove, posEnd, true, rusty);
    return;
  }
  const vec3 posEnd{hit.point.x, hit.point.y + yAxis, kStrikeDepth};
  // The hammer is not put in place first here, so the opening stroke starts from wherever it last
  // stood.
  Effect_Hammer(kStrikes, {posEnd.x, posEnd.y, kStrikeDepth - kLift}, posEnd, false, nullptr);
}

// Takes turns with Strike, one stroke down and one back up, until the count runs out: from 3,
// Strike receives 2, 1 and 0, and the call with 0 leaves the marker and frees the tap.
void HammerController::Effect_Hammer(int strikesLeft, vec3 posMove, vec3 posEnd, bool isRusty, Rusty* rusty) {
  if (strikesLeft <= 0) {
    if (isRusty) GetPool(posEnd);
    ToyShell::Haptic();
    isTab = false;
    return;
  }
  if (!_hammer) {
    isTab = false;
    return;
  }
  // The nail is held as a Ref during the stroke, since it may be destroyed before the hammer
  // lands; Strike tests it again.
  Tweens::DOMove(_hammer->transform(), posEnd, kStrikeSeconds)
      .OnComplete([this, strikesLeft, posMove, posEnd, isRusty, rusty = Ref<Rusty>(rusty)] {
        Strike(strikesLeft - 1, posMove, posEnd, isRusty, rusty.Get());
      });
}

// The bottom of a strike: the sound, the nail, the sparks, and the way back up.
void HammerController::Strike(int strikesLeft, const vec3& posMove, const vec3& posEnd, bool isRusty, Rusty* rusty) {
  ToyShell::PlayOneShot(audioSource, StrikeClip(strikesLeft, isRusty));
  if (isRusty && rusty) rusty->HammerTap();
  if (_parEffect) {
    _parEffect->startColorA = isRusty ? sparkA : dustA;
    _parEffect->startColorB = isRusty ? sparkB : dustB;
    _parEffect->Play();
  }
  // The hammer may have gone since the stroke began; isTab is cleared so that taps are not blocked
  // for good.
  if (!_hammer) {
    isTab = false;
    return;
  }
  Tweens::DOMove(_hammer->transform(), posMove, kStrikeSeconds)
      .OnComplete([this, strikesLeft, posMove, posEnd, isRusty, rusty = Ref<Rusty>(rusty)] {
        Effect_Hammer(strikesLeft, posMove, posEnd, isRusty, rusty.Get());
      });
}

std::shared_ptr<const AudioClip> HammerController::StrikeClip(int strikesLeft, bool isRusty) const {
  if (!isRusty || audioNails.empty()) return audio_Default;
  // Clips are picked by the strikes left, so the last strike plays clip 0; with three clips, 5
  // left would still give clip 2. Negatives are raised to 0 before the cast, which would turn them
  // into huge indices.
  return audioNails[std::clamp<size_t>(static_cast<size_t>(std::max(strikesLeft, 0)), 0, audioNails.size() - 1)];
}

// Takes the marker that has waited longest, after dropping destroyed ones from the front, and
// makes a new one when the pool is empty.
void HammerController::GetPool(const vec3& position) {
  Transform* board = _currentBG ? &_currentBG->transform() : nullptr;
  while (!nailsPools.empty() && !nailsPools.front()) nailsPools.erase(nailsPools.begin());
  if (nailsPools.empty()) {
    if (GameObject* marker = Resources::Instantiate(_nailTops, board)) marker->transform().SetPosition(position);
    return;
  }
  GameObject* marker = nailsPools.front().Get();
  nailsPools.erase(nailsPools.begin());
  marker->transform().SetPosition(position);
  marker->SetActive(true);
  // As a child of the current board the marker slides out with it, and BoardsChanged finds it
  // there.
  marker->transform().SetParent(board, true);
}

// The marker is hidden but keeps its parent, so a later board change can meet it again among the
// children; that is why BoardsChanged checks the pool first.
void HammerController::AddPool(GameObject& obj) {
  obj.SetActive(false);
  nailsPools.emplace_back(&obj);
}

// Missing nails count as done, and so does an empty list, which therefore brings a board change
// too.
void HammerController::CheckComplete() {
  if (std::all_of(_rusties.begin(), _rusties.end(), [](const Rusty* rusty) { return !rusty || rusty->isDone; }))
    OnReset();
}

void HammerController::OnReset() {
  Tweens::Float(0, 1, kSlideSeconds, [this](float v) { PlaceBoards(v); })
      .SetTarget(this)
      .OnComplete([this] { BoardsChanged(); });
}

// std::lerp lands exactly on its end at v = 1.
void HammerController::PlaceBoards(float v) {
  // Both boards follow the same v, so the old one leaves as the new one arrives.
  SetWorldX(_currentBG.Get(), std::lerp(kRestX, kOutX, v));
  SetWorldX(_nextBG.Get(), std::lerp(kWaitingX, kRestX, v));
}

void HammerController::BoardsChanged() {
  // The board that has left jumps to the waiting side before the swap, ready to be the next to
  // slide in.
  SetWorldX(_currentBG.Get(), kWaitingX);
  if (_currentBG) {
    // Markers already waiting in the pool stay there once; the rest go back to it.
    const std::vector<Transform*> children = _currentBG->transform().Children();
    // Child 0 is left alone; the children after it are treated as markers.
    for (size_t i = 1; i < children.size(); ++i) {
      GameObject& marker = children[i]->gameObject();
      const bool pooled = std::any_of(nailsPools.begin(), nailsPools.end(),
                                      [&](const Ref<GameObject>& waiting) { return waiting.Get() == &marker; });
      if (!pooled) AddPool(marker);
    }
  }
  std::swap(_currentBG, _nextBG);
  // Grows as nails are placed, so each new place is measured against the ones already given out in
  // this round.
  std::vector<vec3> taken;
  for (Rusty* rusty : _rusties)
    if (rusty) rusty->OnReset(taken.emplace_back(NailPlace(taken)));
}

// Prefers a place that is on the open screen and nailSpacing from the others, then the first
// reachable one even if crowded, and last the screen's middle held inside the nail area.
vec3 HammerController::NailPlace(const std::vector<vec3>& taken) const {
  const auto draw = [this] {
    return vec3(Random::Range(nailAreaMin.x, nailAreaMax.x), Random::Range(nailAreaMin.y, nailAreaMax.y), kNailDepth);
  };
  const auto apart = [&](const vec3& place) {
    return std::none_of(taken.begin(), taken.end(), [&](const vec3& other) { return glm::distance(place, other) < nailSpacing; });
  };
  const Rect open = ToyShell::OpenScreen(kReachClearance, true);
  std::optional<vec3> reachable;
  for (int i = 0; i < kPlaceTries; ++i) {
    const vec3 place = draw();
    if (!Reachable(place, open)) continue;
    if (apart(place)) return place;
    if (!reachable) reachable = place;
  }
  if (reachable) return *reachable;
  // A screen too small for the whole area: the middle of what shows, as near as the area allows.
  vec3 centre{(nailAreaMin + nailAreaMax) * 0.5f, kNailDepth};
  if (mainCamera) {
    const Ray ray = mainCamera->ScreenPointToRay(vec3(open.center(), 0));
    // Follows the ray to the nails' plane: from z -10 with a z direction of 0.8, a plane at 0 is
    // 12.5 along. A ray almost parallel to the plane would divide by nearly zero, so the area's
    // centre stays.
    if (std::abs(ray.direction.z) > 1e-6f) centre = ray.GetPoint((kNailDepth - ray.origin.z) / ray.direction.z);
  }
  return {std::clamp(centre.x, nailAreaMin.x, nailAreaMax.x), std::clamp(centre.y, nailAreaMin.y, nailAreaMax.y),
          kNailDepth};
}

bool HammerController::Reachable(const vec3& world, const Rect& open) const {
  if (!mainCamera) return true;
  const vec3 screen = mainCamera->WorldToScreenPoint(world);
  // A point behind the camera can still project inside the rectangle, so its depth is tested as
  // well.
  return screen.z > 0 && open.Contains(vec2(screen));
}

void HammerController::DescribeFields(FieldWriter& w) const {
  w("mainCamera", mainCamera);
  w("rangeCheck", rangeCheck);
  w("layerCheck", layerCheck.value);
  w("yAxis", yAxis);
  w("_hammer", _hammer);
  w("_parEffect", _parEffect);
  w("audioSource", audioSource);
  w.Show("audio_Default", audio_Default ? audio_Default->name : std::string());
  std::vector<std::string> nails;
  // A missing clip is listed with an empty name, which keeps the positions in step with
  // audioNails.
  for (const auto& clip : audioNails) nails.push_back(clip ? clip->name : std::string());
  w.Show("audioNails", nails);
  w("_nailTops", _nailTops);
  w("numberText", numberText);
  w("_currentBG", _currentBG);
  w("_nextBG", _nextBG);
  w("_rusties", _rusties);
  w("nailAreaMin", nailAreaMin);
  w("nailAreaMax", nailAreaMax);
  w("nailSpacing", nailSpacing);
  w("sparkA", sparkA);
  w("sparkB", sparkB);
  w("dustA", dustA);
  w("dustB", dustB);
  w.State("nailsPools", nailsPools);
  w.State("number", number);
  w.State("isTab", isTab);
}

}  // namespace vindra
