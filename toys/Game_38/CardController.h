// The pair game: cards lie face down on spots in random order; a tap turns one up, a second tap
// another, and once it has turned the two are compared. A pair stays up and counts; two that
// differ turn back down. Every time all the pairs have been found the cards are dealt again.
#pragma once

#include <vector>

#include "core/SceneSingleton.h"

namespace vindra {
class Camera;
class Text;
class Transform;
}  // namespace vindra

namespace vindra::game38 {

class Card;

class CardController : public SceneSingleton<CardController> {
 public:
  static constexpr float kFlipSeconds = 0.25f;
  static constexpr vec3 kFaceDown{0, 0, 0};
  static constexpr vec3 kFaceUp{0, 180, 0};

  std::vector<Card*> cards;
  Camera* mainCamera = nullptr;
  Text* numberText = nullptr;
  std::vector<Transform*> points;  // the spots a card can lie on, at least one per card

  void Start() override;
  void Update() override;
  // Every card face down on a spot of its own, drawn at random.
  void OnReset();
  // All the pairs of the layout: a deal follows every time this many more are found.
  int PairsPerDeal() const;

  void DescribeFields(FieldWriter& w) const override;

 private:
  void OnTap(vec2 screenPoint);
  void Compare(Card& second);

  bool isChange = false;  // a flip is under way: taps wait
  Card* nowCardCheck = nullptr;
  int number = 0;  // pairs found since the scene opened
};

}  // namespace vindra::game38
