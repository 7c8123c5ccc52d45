// Toggle state and notifications; slider values from taps and drags, whole numbers, directions.
#include <gtest/gtest.h>

#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/ui/UiFixture.h"

namespace vindra::test {
namespace {

// Drives a toggle and a slider with taps and drags, and records what their listeners hear. The
// widgets are wired by hand: the toggle gets the graphic it shows and hides, the slider the fill
// and handle rectangles it moves. Values set by touch or by the plain setters notify when they
// change something, while the WithoutNotify setters stay silent, so the recorded lists show which
// calls counted.
TEST_F(UiTest, ToggleFlipsOnClickAndShowsItsCheckmarkWhileOn) {
  UiImage* box = Widget("tgl_Music", {100, 100}, {60, 60});
  UiImage* mark = Widget("checkmark", {30, 30}, {40, 40}, &box->transform());
  auto* toggle = box->gameObject().AddComponent<Toggle>();
  toggle->graphic = mark;
  std::vector<bool> heard;
  toggle->onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
  Frames(1);
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_TRUE(mark->Enabled());

  Tap({100, 100});
  EXPECT_FALSE(toggle->IsOn());
  EXPECT_FALSE(mark->Enabled());
  Tap({100, 100});
  EXPECT_TRUE(toggle->IsOn());
  // The silent setter turns the toggle off unheard, and SetIsOn(false) then changes nothing. The
  // list keeps just the two taps, off and on again.
  toggle->SetIsOnWithoutNotify(false);
  toggle->SetIsOn(false);
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
  EXPECT_FALSE(mark->Enabled());
}

class SliderTest : public UiTest {
 protected:
  // A 400-unit track from x = 160 to 560 at y = 300, with a fill area and a handle area.
  void SetUp() override {
    UiTest::SetUp();
    UiImage* background = Widget("sld_Volume", {360, 300}, {400, 40});
    slider = background->gameObject().AddComponent<Slider>();
    RectTransform* fillArea = CreateRect("Fill Area", background->transform());
    fillArea->StretchToParent();
    slider->fillRect = CreateWidget<UiImage>("Fill", fillArea->transform())->GetComponent<RectTransform>();
    // Zero size beyond the anchors makes the fill exactly as wide as the value's share of the
    // track.
    slider->fillRect->sizeDelta = vec2(0);
    RectTransform* handleArea = CreateRect("Handle Slide Area", background->transform());
    handleArea->StretchToParent();
    slider->handleRect = Place(CreateWidget<UiImage>("Handle", handleArea->transform())->GetComponent<RectTransform>(),
                               vec2(0), {40, 0});
    slider->onValueChanged.AddListener([this](float v) { heard.push_back(v); });
  }
  // Screen point at a fraction of the track from its left: 0.25 gives x = 260. Fractions above 1
  // lie past the right end.
  static vec2 Along(float fraction) { return {160 + 400 * fraction, 300}; }

  Slider* slider = nullptr;
  std::vector<float> heard;
};

TEST_F(SliderTest, TapOnTheTrackJumpsThereAndMovesFillAndHandle) {
  Tap(Along(0.25f));
  EXPECT_NEAR(slider->Value(), 0.25f, 1e-5f);
  EXPECT_NEAR(slider->fillRect->anchorMax.x, 0.25f, 1e-5f);
  EXPECT_TRUE(RectNear(slider->fillRect->ScreenRect(), Rect{160, 280, 100, 40}));
  // The handle is centred on the value's point, x = 160 + 100 = 260, so its 40 units start at 240.
  // Its height is the area's 40, as its own is 0.
  EXPECT_TRUE(RectNear(slider->handleRect->ScreenRect(), Rect{240, 280, 40, 40}));
  // A tap is a press and a release, yet the value changes once.
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(SliderTest, DragFollowsTheFingerFromTheFirstMoveAndClampsAtTheEnds) {
  Down(Along(0.5f));
  MoveTo(Along(0.5f) + vec2(2, 0));  // under the drag threshold, still a drag for a slider
  // 202 of 400 units along the track.
  EXPECT_NEAR(slider->Value(), 0.505f, 1e-4f);
  MoveTo(Along(0.9f) + vec2(0, 200));  // off the track vertically: only x counts
  EXPECT_NEAR(slider->Value(), 0.9f, 1e-4f);
  MoveTo(Along(1.5f));
  Up(Along(1.5f));
  EXPECT_EQ(slider->Value(), 1.0f);
}

TEST_F(SliderTest, WholeNumbersRoundAndDirectionsReverse) {
  struct Case {
    Slider::Direction direction;
    bool wholeNumbers;
    float tapAt;  // fraction of the track from its left
    float expected;
  };
  // In tenths of the track, 3.3 rounds to 3 and 3.6 to 4. From right to left the fraction is
  // counted from the other end: 0.25 becomes 0.75 and gives 7.5, and 0.04 becomes 0.96, or 9.6,
  // which rounds to 10.
  const Case cases[] = {
      {Slider::Direction::LeftToRight, true, 0.33f, 3},
      {Slider::Direction::LeftToRight, true, 0.36f, 4},
      {Slider::Direction::RightToLeft, false, 0.25f, 7.5f},
      {Slider::Direction::RightToLeft, true, 0.04f, 10},
  };
  slider->minValue = 0;
  slider->maxValue = 10;
  for (const Case& c : cases) {
    slider->direction = c.direction;
    slider->wholeNumbers = c.wholeNumbers;
    Tap(Along(c.tapAt));
    EXPECT_NEAR(slider->Value(), c.expected, 1e-4f) << "tap at " << c.tapAt;
  }
}

TEST_F(SliderTest, SetValueClampsAndNotifiesOnlyOnChange) {
  // The range is 0 to 1 here, so 3 is clamped to 1 and heard; 7 is clamped to the same 1 and is
  // not. The last call finds 0.5 already set.
  slider->SetValue(3);
  slider->SetValue(7);
  slider->SetValueWithoutNotify(0.5f);
  slider->SetValue(0.5f);
  EXPECT_EQ(heard, std::vector<float>{1.0f});
  EXPECT_EQ(slider->Value(), 0.5f);
}

}  // namespace
}  // namespace vindra::test
