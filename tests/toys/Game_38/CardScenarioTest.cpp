// The card toy played by taps: a pair stays up and counts, two that differ turn back down half a
// second after the second tap, taps while a card turns are ignored, and finding every pair of the
// layout deals the cards again onto spots of their own.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "engine/core/GameObject.h"
#include "support/OpenArea.h"
#include "support/ToyScenario.h"
#include "toys/Game_38/Card.h"
#include "toys/Game_38/CardController.h"
#include "toys/Game_38/Game_38.h"

namespace vindra {
namespace {

using game38::Card;
using game38::CardController;
using nlohmann::ordered_json;

// Cards are found by object name and tapped as objects, not at fixed screen points, so the helpers
// keep working after a deal has moved the cards.
class CardScenario : public test::ToyScenario {
 protected:
  void SetUp() override {
    ToyScenario::SetUp();
    ASSERT_TRUE(Open(Game_38Toy()));
    Script("wait 2.5");  // until the app's splash cover has lifted
  }

  // The component is dereferenced unchecked, so the index must belong to an existing card, 0 to 11
  // in the full layout.
  Card& CardOf(int index) { return *Live("Card_" + std::to_string(index)).GetComponent<Card>(); }
  CardController& Controller() { return *Live("CardController").GetComponent<CardController>(); }
  // Its face towards the camera, which looks along +z.
  bool ShowsFace(int index) { return CardOf(index).transform().Forward().z < -0.99f; }
  // A card in mid-turn shows neither face nor back: both limits ask for a card within about 8
  // degrees of flat.
  bool ShowsBack(int index) { return CardOf(index).transform().Forward().z > 0.99f; }
  std::string Counter() { return Fields(Dump(), "CardCanvas/CounterGroup/Counter/_txtShow", "Text")["text"]; }
  // `thenWait` is pasted into the script as seconds. The default outlasts the turn of a tapped
  // card, so its face can be checked straight afterwards.
  void Tap(int index, const char* thenWait = "0.3") {
    Script("tapobj Card_" + std::to_string(index) + "\nwait " + thenWait);
  }
  // Cards 2k and 2k + 1 make pair k.
  void MatchPair(int pair) {
    // Pair 2 taps Card_4 and then Card_5. Both must be face down with no other card waiting for a
    // partner, or the first tap would complete a different try.
    Tap(2 * pair);
    Tap(2 * pair + 1);
  }
  // Listed by card index, so two results can be compared card by card.
  std::vector<vec3> Places() {
    std::vector<vec3> places;
    for (int i = 0; i < 12; ++i) places.push_back(CardOf(i).transform().Position());
    return places;
  }
};

TEST_F(CardScenario, APairStaysFaceUpAndCountsOne) {
  for (int i = 0; i < 12; ++i) EXPECT_TRUE(ShowsBack(i)) << i;
  MatchPair(0);
  EXPECT_TRUE(CardOf(0).isOpen && CardOf(1).isOpen);
  EXPECT_TRUE(ShowsFace(0) && ShowsFace(1));
  EXPECT_EQ(Counter(), "1");
  // Well past the half second after which a pair that differs would have turned back.
  Script("wait 2");
  EXPECT_TRUE(ShowsFace(0) && ShowsFace(1)) << "a pair stays up";
}

TEST_F(CardScenario, TwoThatDifferTurnBackDownHalfASecondAfterTheSecondTap) {
  Tap(0);
  // Stops just short of the half second, while isChange still blocks input. The next tap falls
  // into that gap, and its short wait carries the clock past the turn back down.
  Tap(2, "0.45");
  EXPECT_TRUE(Fields(Dump(), "CardController", "CardController")["isChange"].get<bool>()) << "still turning";
  Tap(4, "0.05");
  EXPECT_FALSE(CardOf(4).isOpen) << "a tap while they turn is ignored";
  EXPECT_TRUE(ShowsBack(0) && ShowsBack(2));
  EXPECT_FALSE(CardOf(0).isOpen || CardOf(2).isOpen);
  EXPECT_EQ(Counter(), "0");
  Tap(4);
  EXPECT_TRUE(ShowsFace(4)) << "input is open again once they are down";
}

TEST_F(CardScenario, TapsThatChangeNothingLeaveInputOpen) {
  const struct {
    const char* what;
    const char* script;
  } kTaps[] = {{"the first card again", "tapobj Card_6"},
               {"a matched card", "tapobj Card_0"},
               {"the board", "tap 0.03 0.5"},
               {"nothing", "tap 0.5 0.97"}};
  MatchPair(0);
  // Card 6 now lies open, waiting for card 7. Each tap below must neither use up that wait nor
  // leave isChange set, which would block the taps that follow.
  Tap(6);
  for (const auto& [what, script] : kTaps) {
    SCOPED_TRACE(what);
    Script(std::string(script) + "\nwait 0.3");
    EXPECT_FALSE(Fields(Dump(), "CardController", "CardController")["isChange"].get<bool>());
    EXPECT_TRUE(ShowsFace(6));
  }
  Tap(7);
  EXPECT_EQ(Counter(), "2") << "the waiting card still takes its partner";
}

TEST_F(CardScenario, TheSixthPairDealsEveryCardFaceDownOntoASpotOfItsOwn) {
  const std::vector<vec3> before = Places();
  for (int pair = 0; pair < 6; ++pair) MatchPair(pair);
  EXPECT_EQ(Counter(), "6");
  for (int i = 0; i < 12; ++i) {
    EXPECT_TRUE(ShowsBack(i)) << i;
    EXPECT_FALSE(CardOf(i).isOpen) << i;
  }
  const std::vector<vec3> after = Places();
  // Sets drop duplicates: if two cards shared a spot, `taken` would hold fewer than twelve entries
  // and differ from `spots`. Only x and y are compared, and exactly, so a card must sit right on
  // its spot.
  std::set<std::tuple<float, float>> spots, taken;
  for (int i = 0; i < 12; ++i) {
    const vec3 spot = Live("Spot_" + std::to_string(i)).transform().Position();
    spots.insert({spot.x, spot.y});
    taken.insert({after[static_cast<size_t>(i)].x, after[static_cast<size_t>(i)].y});
  }
  EXPECT_EQ(taken, spots) << "every spot has one card";
  EXPECT_NE(after, before) << "dealt afresh";

  // The cards of pair 2 can be matched a second time because the deal closed them, and the count
  // goes from 6 to 7 instead of starting over.
  MatchPair(2);
  EXPECT_EQ(Counter(), "7") << "the count goes on across deals";
  EXPECT_TRUE(ShowsFace(4));
}

// A layout of four pairs deals again after every four, not after six.
TEST_F(CardScenario, ASmallerLayoutDealsAgainWhenItsPairsAreFound) {
  // Keeps cards 0 to 7, which are pairs 0 to 3. The deal must follow the length of this list: with
  // a fixed six, the four found pairs would still lie face up below.
  Controller().cards.resize(8);
  for (int pair = 0; pair < 4; ++pair) MatchPair(pair);
  EXPECT_EQ(Counter(), "4");
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(ShowsBack(i)) << i;
}

TEST_F(CardScenario, TheCardsShowWholeBetweenTheCounterAndTheBannerAtNineBySixteenAndThreeByFour) {
  for (const ivec2 size : {ivec2(720, 1280), ivec2(720, 960)}) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    Screen::SetResolution(size.x, size.y, true);
    Script("frames 1");
    Rect open = test::OpenArea({"AdBanner"});
    // Lowers the top of the open area to the counter's bottom edge, so a card reaching under the
    // counter fails too.
    open.height = Live("Counter").GetComponent<RectTransform>()->ScreenRect().y - open.y;
    for (int i = 0; i < 12; ++i)
      EXPECT_TRUE(test::Inside(test::OnScreen(*Camera::Main(), *CardOf(i).GetComponent<MeshRenderer>()), open)) << i;
  }
}

}  // namespace
}  // namespace vindra
