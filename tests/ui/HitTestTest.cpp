// Which widget the pointer is over: draw order, pass-through, groups, activity, masks, canvases.
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerOverWidget.h"
#include "engine/ui/RectMask2D.h"
#include "tests/ui/UiFixture.h"

namespace vindra::test {
namespace {

constexpr vec2 kCentre{360, 640};

// Two overlapping squares on one canvas: "below" spans x 260 to 460 and "above" 310 to 410.
// "above" is created later, so it is the later sibling and draws on top.
class HitTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    below = Widget("below", kCentre, {200, 200});
    above = Widget("above", kCentre, {100, 100});
  }
  GameObject* At(vec2 p) const { return events->Raycast(p); }

  UiImage* below = nullptr;
  UiImage* above = nullptr;
};

// At x = 440 the point is past "above" but still on "below", and at 480 it is past both. Becoming
// the first sibling makes "above" draw first, so "below" then covers it.
TEST_F(HitTest, TopMostInDrawOrderWins) {
  EXPECT_EQ(At(kCentre), &above->gameObject());
  EXPECT_EQ(At(kCentre + vec2(80, 0)), &below->gameObject());
  EXPECT_EQ(At(kCentre + vec2(120, 0)), nullptr);
  above->transform().SetAsFirstSibling();
  EXPECT_EQ(At(kCentre), &below->gameObject());
}

TEST_F(HitTest, ChildrenDrawAboveTheirParent) {
  // An offset of (50, 50) from that corner puts the child's centre at (360, 640), the point tested
  // next.
  UiImage* child = Widget("child", {50, 50}, {20, 20}, &above->transform());  // above's bottom left is (310, 590)
  EXPECT_EQ(At({360, 640}), &child->gameObject());
}

// Each case puts a fresh widget on top, changes one thing about it and expects the pointer to
// reach "above" underneath.
TEST_F(HitTest, WhatLetsThePointerThrough) {
  struct Case {
    const char* name;
    std::function<void(UiImage&)> change;
  };
  const Case cases[] = {
      {"raycastTarget off", [](UiImage& i) { i.raycastTarget = false; }},
      {"graphic disabled", [](UiImage& i) { i.SetEnabled(false); }},
      {"object inactive", [](UiImage& i) { i.gameObject().SetActive(false); }},
      {"group without raycasts", [](UiImage& i) { i.gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false; }},
      {"destroyed this frame", [](UiImage& i) { Destroy(&i.gameObject()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiImage* top = Widget(c.name, kCentre, {100, 100});
    // Without this check, a widget that never caught the pointer would pass every case.
    ASSERT_EQ(At(kCentre), &top->gameObject());
    c.change(*top);
    // No frame has run since the change, so the raycast must take it into account at once,
    // including for an object that was destroyed a moment ago.
    EXPECT_EQ(At(kCentre), &above->gameObject());
    // In the last case this is the second Destroy of the same object within one frame. The frame
    // that follows clears the widget away before the next case.
    Destroy(&top->gameObject());
    Frames(1);
  }
}

// Raycasts ignore both the graphic's own alpha and the group's. Letting the pointer through takes
// raycastTarget or blocksRaycasts, not transparency.
TEST_F(HitTest, InvisibleGraphicsStillCatchThePointer) {
  above->color.a = 0;
  above->gameObject().AddComponent<CanvasGroup>()->alpha = 0;
  EXPECT_EQ(At(kCentre), &above->gameObject());
}

// The group sits on the view, not on the button, so the flag has to be looked up through the
// ancestors. The same button is hit first and passed through once the flag is off.
TEST_F(HitTest, GroupsAboveGateWholeSubtrees) {
  RectTransform* view = CreateRect("view", canvas->transform());
  view->StretchToParent();
  UiImage* button = Widget("button", kCentre, {50, 50}, &view->transform());
  auto* group = view->gameObject().AddComponent<CanvasGroup>();
  EXPECT_EQ(At(kCentre), &button->gameObject());
  group->blocksRaycasts = false;
  EXPECT_EQ(At(kCentre), &above->gameObject());
}

// The viewport spans 50 to 150 on both axes, while its child reaches x = 350. The point (200, 100)
// is inside the child but outside the mask, so nothing is hit; widgets that are not under the
// viewport are unaffected.
TEST_F(HitTest, MasksClipTheirChildren) {
  RectTransform* viewport = Place(CreateRect("viewport", canvas->transform()), {100, 100}, {100, 100});
  viewport->gameObject().AddComponent<RectMask2D>();
  UiImage* wide = Widget("wide", {100, 50}, {300, 100}, &viewport->transform());  // 0..300 by 0..100 inside
  EXPECT_EQ(At({100, 100}), &wide->gameObject());
  EXPECT_EQ(At({200, 100}), nullptr);  // beyond the viewport's right edge at 150
  EXPECT_EQ(At({360, 640}), &above->gameObject());
}

// The stretched view covers (20, 20) but has no graphic there, so a press at that point counts as
// over nothing.
TEST_F(HitTest, FullScreenObjectsWithoutGraphicsDoNotCatchThePointer) {
  RectTransform* view = CreateRect("view", canvas->transform());
  view->StretchToParent();
  Down({20, 20});
  EXPECT_FALSE(events->IsPointerOverGameObject());
  Up({20, 20});
  Down(kCentre);
  EXPECT_TRUE(events->IsPointerOverGameObject());
  Up(kCentre);
  EXPECT_TRUE(events->IsPointerOverGameObject());  // still on its release frame
  Frames(1);
  EXPECT_FALSE(events->IsPointerOverGameObject());
}

// A tap whose press and release fall in one frame is over the widget on that frame, as toys
// see it: down and up at once, never held.
TEST_F(HitTest, AOneFrameTapIsOverTheWidgetOnItsFrame) {
  // The second point has no widget under it, so the polled state must be the same for both taps
  // while only the first is over a widget.
  for (const vec2 at : {kCentre, vec2(20, 20)}) {
    Finger(0, TouchPhase::Began, at);
    Finger(0, TouchPhase::Ended, at);
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0) && Input::GetMouseButtonUp(0) && !Input::GetMouseButton(0));
    EXPECT_EQ(PointerOverWidget(), at == kCentre);
    Frames(1);
    EXPECT_FALSE(PointerOverWidget());
  }
}

// The sorting order is compared before age: "back" is the newest canvas but its -1 keeps it
// behind. Dropping "front" to -2 puts it behind as well, so the fixture's own canvas wins with
// "above".
TEST_F(HitTest, HigherSortingOrderCanvasWinsWhateverItsAge) {
  Canvas* front = CreateCanvas("front", 10);
  Widget("overlay", kCentre, {20, 20}, &front->transform());
  Canvas* back = CreateCanvas("back", -1);
  Widget("underlay", kCentre, {300, 300}, &back->transform());
  EXPECT_EQ(At(kCentre)->name, "overlay");
  front->sortingOrder = -2;
  EXPECT_EQ(At(kCentre)->name, "above");
}

}  // namespace
}  // namespace vindra::test
