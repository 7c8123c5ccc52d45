// Scrolling a grid of buttons: drags that take over from a press, clamping, inertia, the mask.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "tests/ui/UiFixture.h"

namespace vindra::test {
namespace {

// A 400 × 600 viewport from (160, 340) to (560, 940); content of 20 buttons in two columns,
// 1200 units high, so it scrolls by up to 600.
class ScrollRectTest : public UiTest {
 protected:
  // Centre of button 0 before any scrolling: 160 + 10 padding + half of 180 gives x = 260, and 940
  // - 10 - half of 100 gives y = 880.
  static constexpr vec2 kFirstButton{260, 880};

  void SetUp() override {
    UiTest::SetUp();
    UiImage* view = Widget("ScrollView", {360, 640}, {400, 600});
    view->gameObject().AddComponent<RectMask2D>();
    scroll = view->gameObject().AddComponent<ScrollRect>();
    RectTransform* content = CreateRect("Content", view->transform());
    content->anchorMin = {0, 1};
    // Sets anchor and pivot to the top right corner; the next line brings the pivot back to the
    // middle. The content then hangs from the viewport's top edge and grows downwards.
    content->anchorMax = content->pivot = vec2(1);
    content->pivot.x = 0.5f;
    content->sizeDelta = vec2(0);
    auto* grid = content->gameObject().AddComponent<GridLayoutGroup>();
    grid->cellSize = {180, 100};
    grid->spacing = {20, 20};
    grid->padding = {10, 10, 10, 10};
    for (int i = 0; i < 20; ++i) {
      auto* button = CreateWidget<UiImage>("btn_Toy[" + std::to_string(i) + "]", content->transform())
                         ->gameObject().AddComponent<Button>();
      button->onClick.AddListener([this, i] { clicked.push_back(i); });
    }
    scroll->content = content;
    // Runs a frame so that the grid has sized the content before a test reads it: ten rows of 100,
    // nine gaps of 20 and 20 of padding make 1200.
    Frames(1);
  }
  // How far the content has moved up from its rest at the top, so scrolling towards later buttons
  // raises it.
  float Offset() const { return scroll->content->anchoredPosition.y; }

  ScrollRect* scroll = nullptr;
  std::vector<int> clicked;
};

TEST_F(ScrollRectTest, GridSizesTheContentAndTapsStillClick) {
  EXPECT_FLOAT_EQ(scroll->content->Size().y, 1200);
  // The normalized position runs from 1 at the top to 0 at the bottom.
  EXPECT_NEAR(scroll->NormalizedPosition().y, 1, 1e-5f);
  Tap(kFirstButton);
  EXPECT_EQ(clicked, std::vector<int>{0});
}

TEST_F(ScrollRectTest, DragFromAButtonScrollsInsteadOfClicking) {
  Down(kFirstButton);
  for (int i = 1; i <= 10; ++i) MoveTo(kFirstButton + vec2(0, 30 * i));
  // The drag begins at the first move (past the threshold) and follows the finger from there.
  EXPECT_NEAR(Offset(), 270, 1e-3f);
  Up(kFirstButton + vec2(0, 300));
  EXPECT_TRUE(clicked.empty());
}

TEST_F(ScrollRectTest, AnItemBelowTheFoldIsScrolledIntoViewAndStillClicks) {
  RectTransform& last = *scroll->content->transform().GetChild(19)->gameObject().GetComponent<RectTransform>();
  const std::optional<vec2> centre = WidgetCentreInView(last.gameObject());
  ASSERT_TRUE(centre);
  // The last button ends 10 units above the content's end, at 1190, and 1190 - 600 = 590 brings
  // that edge to the viewport's bottom.
  EXPECT_FLOAT_EQ(Offset(), 590) << "just far enough to show it whole, over the grid's padding";
  Tap(*centre);
  EXPECT_EQ(clicked, std::vector<int>{19});
  RectTransform& first = *scroll->content->transform().GetChild(0)->gameObject().GetComponent<RectTransform>();
  scroll->ScrollToShow(first);
  EXPECT_FLOAT_EQ(Offset(), 10) << "back until its top shows";
}

TEST_F(ScrollRectTest, ContentStaysWithinTheViewport) {
  DragFinger({360, 600}, {360, 300});  // pulling the top down
  EXPECT_FLOAT_EQ(Offset(), 0);
  // The finger travels 1000 units, well over the 600 there are to scroll, so the later moves push
  // against the limit.
  Down({360, 400});
  for (int i = 1; i <= 10; ++i) {
    MoveTo({360, 400 + 100 * i});
    EXPECT_LE(Offset(), 600);
  }
  EXPECT_FLOAT_EQ(Offset(), 600);
  EXPECT_NEAR(scroll->NormalizedPosition().y, 0, 1e-5f);
}

TEST_F(ScrollRectTest, ReleasedContentGlidesSlowerAndSlowerThenRests) {
  Down({360, 400});
  for (int i = 1; i <= 6; ++i) MoveTo({360, 400 + 20 * i});
  Up({360, 520});
  const float released = Offset();
  float previousStep = 1e9f;
  for (int frame = 0; frame < 20; ++frame) {
    // Each frame has to move the content on, but by less than the frame before.
    const float before = Offset();
    Frames(1);
    const float step = Offset() - before;
    EXPECT_GT(step, 0);
    EXPECT_LT(step, previousStep);
    previousStep = step;
  }
  Frames(300);
  EXPECT_EQ(scroll->Velocity(), vec2(0));
  EXPECT_GT(Offset(), released + 50);
  EXPECT_LT(Offset(), 600);
}

TEST_F(ScrollRectTest, GlidingStopsAtTheEnd) {
  // Eight moves of 50 units scroll by 350, as the first one only begins the drag. The glide has to
  // cover the other 250 and lose its speed at the end.
  DragFinger({360, 400}, {360, 800}, 8);
  Frames(300);
  EXPECT_FLOAT_EQ(Offset(), 600);
  EXPECT_EQ(scroll->Velocity(), vec2(0));
}

TEST_F(ScrollRectTest, ButtonsScrolledOutOfTheViewportAreNotHit) {
  // An offset of 100 out of 600, counted down from 1 at the top.
  scroll->SetNormalizedPosition({0, 1 - 100.0f / 600});
  EXPECT_FLOAT_EQ(Offset(), 100);
  EXPECT_EQ(events->Raycast(kFirstButton + vec2(0, 100)), nullptr);  // above the viewport's top at 940
  // Button 0 is now centred at y = 980; the next row lies 120 lower, at 860, and with two columns
  // it starts with button 2.
  EXPECT_EQ(events->Raycast(kFirstButton + vec2(0, 100 - 120))->name, "btn_Toy[2]");
}

}  // namespace
}  // namespace vindra::test
