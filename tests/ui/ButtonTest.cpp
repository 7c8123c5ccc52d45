// Button click sequences, looks, bubbling from labels, callbacks that remove the button, fingers.
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/ui/UiFixture.h"

namespace vindra::test {
namespace {

// With a 160 by 80 button centred on it, kInside has the button spanning x 120 to 280 and y 260 to
// 340, so kOutside lies well clear of it.
constexpr vec2 kInside{200, 300}, kOutside{500, 900};

// Each test starts with one button at kInside, and every button made through AddButton reports to
// the same list. Tests therefore check which button clicked, how often and in what order by
// comparing that list.
class ButtonTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    button = AddButton("btn_Play", kInside);
  }
  // Puts the Button on the image's own object, so the image is both the graphic that catches the
  // pointer and the one that gets tinted. The listener copies the name, because the reference
  // parameter is gone by the time a click arrives.
  Button* AddButton(const std::string& name, vec2 at) {
    UiImage* image = Widget(name, at, {160, 80});
    auto* b = image->gameObject().AddComponent<Button>();
    b->onClick.AddListener([this, name] { clicks.push_back(name); });
    return b;
  }

  Button* button = nullptr;
  std::vector<std::string> clicks;
};

// The release lands at x = 230, still short of the right edge at 280, so the finger may shift
// between press and release without losing the click.
TEST_F(ButtonTest, PressAndReleaseInsideClicksOnRelease) {
  Down(kInside);
  EXPECT_TRUE(clicks.empty());
  Up(kInside + vec2(30, 0));
  EXPECT_EQ(clicks, std::vector<std::string>{"btn_Play"});
}

// Both phases are sent before the single frame runs, so the press and the release have to be
// handled together in that frame.
TEST_F(ButtonTest, PressAndReleaseInOneFrameClicks) {
  Finger(0, TouchPhase::Began, kInside);
  Finger(0, TouchPhase::Ended, kInside);
  Frames(1);
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(ButtonTest, SequencesThatDoNotClick) {
  struct Case {
    const char* name;
    std::vector<vec2> path;  // down at the first point, up at the last
  };
  const Case cases[] = {
      {"release outside", {kInside, kOutside}},
      {"press outside, release inside", {kOutside, kInside}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Down(c.path.front());
    for (size_t i = 1; i + 1 < c.path.size(); ++i) MoveTo(c.path[i]);
    Up(c.path.back());
    // The list is not cleared between cases, so a stray click in one case also fails the cases
    // after it.
    EXPECT_TRUE(clicks.empty());
  }
}

// IsPressed follows whether the finger is over the button at the moment, while the press itself is
// remembered. At x = 320 the button is no longer pressed, yet coming back and releasing still
// counts as one click.
TEST_F(ButtonTest, MovingOutAndBackWhilePressedStillClicks) {
  Down(kInside);
  MoveTo(kInside + vec2(120, 0));  // off the button's right edge at 280
  EXPECT_FALSE(button->IsPressed());
  MoveTo(kInside);
  EXPECT_TRUE(button->IsPressed());
  Up(kInside);
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(ButtonTest, NonInteractableButtonsDoNothing) {
  button->interactable = false;
  Tap(kInside);
  // The button's own flag goes back on before the group's goes off, so each tap is blocked by
  // exactly one of the two.
  button->interactable = true;
  auto* group = canvas->gameObject().AddComponent<CanvasGroup>();
  group->interactable = false;
  Tap(kInside);
  EXPECT_TRUE(clicks.empty());
  // Only the group is off at this point, so the disabled tint shows that the look follows the
  // group's state as well as the button's own flag.
  EXPECT_EQ(button->GetComponent<Graphic>()->StateTint(), button->colors.disabledColor);
  // The closing click shows that the earlier taps were aimed correctly and were stopped by the
  // flags alone.
  group->interactable = true;
  Tap(kInside);
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(ButtonTest, PressedLookTintsAndShrinksUntilRelease) {
  Graphic* graphic = button->GetComponent<Graphic>();
  Down(kInside);
  EXPECT_EQ(graphic->StateTint(), button->colors.pressedColor);
  EXPECT_FLOAT_EQ(button->transform().LocalScale().x, button->pressedScale);
  Up(kInside);
  EXPECT_EQ(graphic->StateTint(), button->colors.normalColor);
  EXPECT_EQ(button->transform().LocalScale(), vec3(1));
}

TEST_F(ButtonTest, PressOnALabelBubblesToTheButton) {
  // The label is centred at (80, 40) from the button's bottom left and has the button's size, so
  // it covers the button completely.
  auto* label = Widget<Text>("label", {80, 40}, {160, 80}, &button->transform());
  label->text = "Play";
  // The label has to be the object hit. If the ray reached the button directly, the tap below
  // would prove nothing about bubbling.
  ASSERT_EQ(events->Raycast(kInside), &label->gameObject());
  Tap(kInside);
  EXPECT_EQ(clicks.size(), 1u);
}

// Listeners run in the order they were added: the one from AddButton logs "doomed", the next
// removes the button, and the last must still run although its button is destroyed or inactive by
// then.
TEST_F(ButtonTest, ListenersMayRemoveTheirButton) {
  const std::function<void(GameObject&)> removals[] = {
      [](GameObject& go) { Destroy(&go); },
      [](GameObject& go) { DestroyImmediate(&go); },
      [](GameObject& go) { go.SetActive(false); },
  };
  for (const auto& remove : removals) {
    Button* doomed = AddButton("doomed", kOutside);
    doomed->onClick.AddListener([doomed, &remove] { remove(doomed->gameObject()); });
    // This listener captures only the fixture, so it touches nothing that belongs to the removed
    // button.
    doomed->onClick.AddListener([this] { clicks.push_back("second listener"); });
    Tap(kOutside);
    // The pointer still counts as over a widget on its release frame, so that frame has to pass
    // before the checks below.
    Frames(2);
    EXPECT_FALSE(events->IsPointerOverGameObject());
    EXPECT_EQ(events->Raycast(kOutside), nullptr);
  }
  // Three removals with two entries each give six. The extra parentheses are needed because braces
  // do not stop the macro from splitting its arguments at the commas.
  EXPECT_EQ(clicks, (std::vector<std::string>{"doomed", "second listener", "doomed", "second listener", "doomed",
                                               "second listener"}));
}

// Each finger keeps its own press. Finger 1 goes down last and comes up first, and its click must
// neither wait for finger 0 nor cancel it; finger 2 never touches the screen.
TEST_F(ButtonTest, TwoFingersClickTwoButtons) {
  AddButton("btn_Sound", kOutside);
  Down(kInside, 0);
  Down(kOutside, 1);
  EXPECT_TRUE(events->IsPointerOverGameObject(0));
  EXPECT_TRUE(events->IsPointerOverGameObject(1));
  EXPECT_FALSE(events->IsPointerOverGameObject(2));
  Up(kOutside, 1);
  EXPECT_EQ(clicks, std::vector<std::string>{"btn_Sound"});
  MoveTo(kInside + vec2(4, 0), 0);
  Up(kInside, 0);
  EXPECT_EQ(clicks, (std::vector<std::string>{"btn_Sound", "btn_Play"}));
}

}  // namespace
}  // namespace vindra::test
