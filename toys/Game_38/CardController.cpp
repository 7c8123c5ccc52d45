// The pair game's taps, flips, comparison, counter and deals.
#include "toys/Game_38/CardController.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "toys/Game_38/Card.h"
#include "toys/Kit/ToyShell.h"

namespace vindra::game38 {

// Deals the cards face down, then turns taps into flips and compares every second card with the
// one held in nowCardCheck. isChange locks out taps while a flip or comparison is under way, so
// each path through OnTap and Compare has to release it. Matched cards stay open until the whole
// deal is solved, when OnReset lays them out again.
void CardController::Start() {
  ToyShell::ShowBanner();
  OnReset();
}

void CardController::Update() {
  if (Input::GetMouseButtonDown(0) && !isChange) OnTap(vec2(Input::MousePosition()));
}

// Seven cards give 3 pairs. The floor of 1 keeps the remainder in Compare from dividing by zero
// when there are fewer than two cards.
int CardController::PairsPerDeal() const { return std::max(1, static_cast<int>(cards.size()) / 2); }

void CardController::OnReset() {
  const std::vector<Transform*> spots = Random::DrawWithoutRepeats(points, cards.size());
  for (size_t i = 0; i < cards.size() && i < spots.size(); ++i) {
    Card* card = cards[i];
    if (!card || !spots[i]) continue;
    Transform& t = card->transform();
    // A flip still running would go on turning the card after it has been laid face down.
    Tweens::Kill(&t);
    t.SetPosition(spots[i]->Position());
    t.SetLocalEulerAngles(kFaceDown);
    card->isOpen = false;
  }
}

void CardController::OnTap(vec2 screenPoint) {
  if (!mainCamera) return;
  RaycastHit hit;
  if (!Physics::Raycast(mainCamera->ScreenPointToRay(vec3(screenPoint, 0)), hit)) return;
  GameObject* object = hit.gameObject();
  Card* card = object ? object->GetComponent<Card>() : nullptr;
  if (!card) return;
  isChange = true;
  // The waiting card and matched cards ignore taps, so a card can't be paired with itself or
  // counted twice.
  if (card == nowCardCheck || card->isOpen) {
    isChange = false;
    return;
  }
  card->isOpen = true;
  Tween& flip = Tweens::DORotate(card->transform(), kFaceUp, kFlipSeconds);
  if (!nowCardCheck) {
    nowCardCheck = card;
    flip.OnComplete([this] { isChange = false; });
  } else {
    flip.OnComplete([this, card] { Compare(*card); });
  }
}

void CardController::Compare(Card& second) {
  Card* first = nowCardCheck;
  // Cleared before either outcome, so the next tap starts a new pair.
  nowCardCheck = nullptr;
  if (!first) {
    isChange = false;
    return;
  }
  if (first->id == second.id) {
    isChange = false;
    ++number;
    if (numberText) numberText->text = std::to_string(number);
    // The count runs on across deals: with 12 cards, a new deal follows pairs 6, 12, 18 and so on.
    if (number % PairsPerDeal() == 0) OnReset();
    return;
  }
  first->isOpen = second.isOpen = false;
  Tweens::DORotate(second.transform(), kFaceDown, kFlipSeconds);
  // Both cards turn back in the same time, so one callback is enough to release the lock.
  Tweens::DORotate(first->transform(), kFaceDown, kFlipSeconds).OnComplete([this] { isChange = false; });
}

void CardController::DescribeFields(FieldWriter& w) const {
  w("cards", cards);
  w("mainCamera", mainCamera);
  w("numberText", numberText);
  std::vector<GameObject*> spots;
  for (const Transform* point : points) spots.push_back(point ? &point->gameObject() : nullptr);
  w.Show("points", spots);
  w.State("isChange", isChange);
  w.State("nowCardCheck", nowCardCheck);
  w.State("number", number);
}

}  // namespace vindra::game38
