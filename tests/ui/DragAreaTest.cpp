// A screen area that takes pointer-down, drag and pointer-up events: drags come only on frames the
// finger moves, the release carries its own position, and polling the pointer still works as ever.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "tests/ui/UiFixture.h"

namespace vindra::test {
namespace {

// One callback as the area saw it. polledHeld records what polling the pointer reported at that
// same moment, so the event and polling views can be compared.
struct PointerLog {
  std::string kind;
  vec2 position;
  bool polledHeld;
};

// Appends one entry per callback, in the order they arrive. The handlers only record, so the tests
// can check the order, the positions and the polled state afterwards.
class DragArea : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
 public:
  std::vector<PointerLog> log;
  void OnPointerDown(const PointerEventData& data) override { Add("down", data); }
  void OnDrag(const PointerEventData& data) override { Add("drag", data); }
  void OnPointerUp(const PointerEventData& data) override { Add("up", data); }

 private:
  void Add(const char* kind, const PointerEventData& data) {
    log.push_back({kind, data.position, Input::GetMouseButton(0)});
  }
};

class DragAreaTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // Centred at (360, 640) with the full 720 by 1280 size, the area covers the whole screen, so a
    // touch at any point on it lands on the area.
    area = Widget("Area", {360, 640}, {720, 1280})->gameObject().AddComponent<DragArea>();
    Frames(1);
  }
  // Reduces the log to its kinds, so a test can compare the whole sequence at once without
  // spelling out positions.
  std::vector<std::string> Kinds() const {
    std::vector<std::string> kinds;
    for (const PointerLog& entry : area->log) kinds.push_back(entry.kind);
    return kinds;
  }
  DragArea* area = nullptr;
};

// The first two drags come from the two MoveTo calls. The third comes from the release, which is
// 40 units to the right of the last move, so the area gets a drag before the up.
TEST_F(DragAreaTest, DragsComeOnlyOnFramesTheFingerMoves) {
  Down({100, 600});
  MoveTo({100, 660});
  // The finger stays down at the same point for this frame, which must add nothing to the log.
  Step(0, TouchPhase::Stationary, {100, 660});
  MoveTo({100, 720});
  Up({140, 720});
  using V = std::vector<std::string>;
  EXPECT_EQ(Kinds(), (V{"down", "drag", "drag", "drag", "up"}));
  EXPECT_EQ(area->log.back().position, vec2(140, 720)) << "the release comes where the finger left";
  EXPECT_TRUE(area->log[0].polledHeld) << "the same finger is the polled pointer";
}

// A tap presses and releases at one point, so no frame has movement to report as a drag.
TEST_F(DragAreaTest, AFingerThatNeverMovesGivesADownAndAnUpOnly) {
  Tap({300, 300});
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"down", "up"}));
}

}  // namespace
}  // namespace vindra::test
