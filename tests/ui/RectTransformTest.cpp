// Rectangles under anchors, pivots, nested parents and local scales, and the offset helpers.
#include <gtest/gtest.h>

#include "tests/ui/UiFixture.h"

namespace vindra::test {
namespace {

struct LayoutCase {
  // Becomes part of the generated test's name, so it must be unique and use only letters, digits
  // and underscores.
  const char* name;
  vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect expected;  // inside a 400 × 200 parent whose bottom left is at (100, 50)
};

class RectLayoutTest : public UiTest, public ::testing::WithParamInterface<LayoutCase> {};

// The parent is centred at (300, 150), so it spans 100 to 500 by 50 to 250. Nothing is scaled
// here, which is why the layout and screen rectangles must agree.
TEST_P(RectLayoutTest, ChildRectFollowsAnchorsAndPivot) {
  const LayoutCase& c = GetParam();
  RectTransform* parent = Place(CreateRect("parent", canvas->transform()), {300, 150}, {400, 200});
  RectTransform* child = CreateRect("child", parent->transform());
  child->anchorMin = c.anchorMin;
  child->anchorMax = c.anchorMax;
  child->pivot = c.pivot;
  child->anchoredPosition = c.anchoredPosition;
  child->sizeDelta = c.sizeDelta;
  EXPECT_TRUE(RectNear(child->LayoutRect(), c.expected));
  EXPECT_TRUE(RectNear(child->ScreenRect(), c.expected));  // one unit per pixel on the 720 × 1280 screen
}

// In TopRightCornerPivot the anchor is (500, 250), the offset moves the pivot to (490, 245), and
// taking off the size gives (450, 225). With stretched anchors sizeDelta is added to the anchored
// span, so StretchedInset is 400 - 20 = 380 wide. LeftHalf spans 100 to 300 and is then moved 5 to
// the right.
INSTANTIATE_TEST_SUITE_P(
    Anchors, RectLayoutTest,
    ::testing::Values(
        LayoutCase{"CentredPoint", vec2(0.5f), vec2(0.5f), vec2(0.5f), {0, 0}, {40, 20}, {280, 140, 40, 20}},
        LayoutCase{"TopRightCornerPivot", vec2(1), vec2(1), vec2(1), {-10, -5}, {40, 20}, {450, 225, 40, 20}},
        LayoutCase{"BottomLeftMoved", vec2(0), vec2(0), vec2(0), {8, 6}, {40, 20}, {108, 56, 40, 20}},
        LayoutCase{"Stretched", vec2(0), vec2(1), vec2(0.5f), {0, 0}, {0, 0}, {100, 50, 400, 200}},
        LayoutCase{"StretchedInset", vec2(0), vec2(1), vec2(0.5f), {0, 0}, {-20, -40}, {110, 70, 380, 160}},
        LayoutCase{"TopBand", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {100, 220, 400, 30}},
        LayoutCase{"LeftHalf", {0, 0}, {0.5f, 1}, {0, 0.5f}, {5, 0}, {0, 0}, {105, 50, 200, 200}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

// The dialog is laid out from (160, 540) at 400 by 200. Halving it about its centre gives 200 by
// 100 from (260, 590), and the button in its bottom left corner shrinks with it.
TEST_F(UiTest, LocalScaleShrinksTheSubtreeAboutThePivot) {
  RectTransform* dialog = Place(CreateRect("dialog", canvas->transform()), {360, 640}, {400, 200});
  RectTransform* button = CreateRect("button", dialog->transform());
  button->anchorMin = button->anchorMax = vec2(0);
  button->pivot = vec2(0);
  button->sizeDelta = {100, 50};
  dialog->transform().SetLocalScale(vec3(0.5f));
  EXPECT_TRUE(RectNear(dialog->ScreenRect(), Rect{260, 590, 200, 100}));
  EXPECT_TRUE(RectNear(button->ScreenRect(), Rect{260, 590, 50, 25}));
  EXPECT_TRUE(RectNear(button->LayoutRect(), Rect{160, 540, 100, 50}));  // layout is before scales

  // The anchored position places the pivot, so the bottom edge now sits at y = 640 and the halved
  // dialog rises from there.
  dialog->pivot = {0.5f, 0};  // scaling towards the bottom edge
  EXPECT_TRUE(RectNear(dialog->ScreenRect(), Rect{260, 640, 200, 100}));
}

// Twice the reference size gives a scale of 2, which applies to positions and sizes alike: the
// centre (100, 100) goes to (200, 200) and 50 by 40 becomes 100 by 80.
TEST_F(UiTest, ScreenRectFollowsTheCanvasScale) {
  engine->screen.width = 1440;
  engine->screen.height = 2560;
  RectTransform* box = Place(CreateRect("box", canvas->transform()), {100, 100}, {50, 40});
  EXPECT_TRUE(RectNear(box->ScreenRect(), Rect{150, 160, 100, 80}));
  EXPECT_EQ(WidgetScreenCentre(box->gameObject()), vec2(200, 200));
}

TEST_F(UiTest, OffsetHelpersInsetAStretchedPanel) {
  RectTransform* panel = CreateRect("panel", canvas->transform());
  panel->StretchToParent();
  // An off-centre pivot makes the helpers account for it when they move an edge; a centred one
  // could hide a mistake there.
  panel->pivot = {0.2f, 0.7f};
  panel->SetOffsetMin({10, 60});
  panel->SetOffsetMax({-20, -90});
  // The width is 720 - 10 - 20 = 690 and the height 1280 - 60 - 90 = 1130. Setting the upper
  // offset must leave the lower one where it was.
  EXPECT_TRUE(RectNear(panel->LayoutRect(), Rect{10, 60, 690, 1130}));
  EXPECT_LT(glm::distance(panel->OffsetMin(), vec2(10, 60)), 1e-3f);
  EXPECT_LT(glm::distance(panel->OffsetMax(), vec2(-20, -90)), 1e-3f);

  // The anchors still span the full 1280, so sizeDelta has to end up at 500 - 1280 = -780 for the
  // height to be 500.
  panel->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 500);
  EXPECT_FLOAT_EQ(panel->Size().y, 500);
}

// An empty result covers both an object without a rectangle and one that is inactive. Switching
// the hidden object back on gives its centre again straight away, with no frame in between.
TEST_F(UiTest, WidgetScreenCentreNeedsAnActiveRect) {
  GameObject* plain = GameObject::Create("plain", &canvas->transform());
  RectTransform* hidden = Place(CreateRect("hidden", canvas->transform()), {10, 10}, {4, 4});
  hidden->gameObject().SetActive(false);
  EXPECT_EQ(WidgetScreenCentre(*plain), std::nullopt);
  EXPECT_EQ(WidgetScreenCentre(hidden->gameObject()), std::nullopt);
  hidden->gameObject().SetActive(true);
  EXPECT_EQ(WidgetScreenCentre(hidden->gameObject()), vec2(10, 10));
}

}  // namespace
}  // namespace vindra::test
