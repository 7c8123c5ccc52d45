// The camera orbit and the safe-area panel.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/WidgetKit.h"
#include "support/EngineFixture.h"
#include "ui/CameraController.h"
#include "ui/MySafeArea.h"

namespace vindra {
namespace {

// Runs the camera orbit and the safe-area panel in a small scene, driving them with queued touches
// and whole frames. A queued touch takes effect when the next frame runs, so each Touch is
// followed by Frames before anything is checked.
class ScreenComponentsTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine->AddSystem<EventSystem>();
    GameObject* target = GameObject::Create("Target");
    GameObject* cam = GameObject::Create("Camera");
    cam->transform().SetPosition({0, 0, -10});
    orbit = cam->AddComponent<CameraController>();
    orbit->target = &target->transform();
    Frames(1);
  }
  void Touch(TouchPhase phase, vec2 at) {
    InputEvent e;
    e.phase = phase;
    e.position = at;
    engine->input.Queue(e);
  }
  float Yaw() const { return orbit->transform().EulerAngles().y; }
  CameraController* orbit = nullptr;
};

TEST_F(ScreenComponentsTest, IdleOrbitIsPerFrameAndADragTurnsByPixelsTimesFrameTimeTimesSpeed) {
  float before = Yaw();
  Frames(10);
  EXPECT_NEAR(Math::DeltaAngle(before, Yaw()), 10 * CameraController::kIdleDegreesPerFrame, 1e-3f);
  Touch(TouchPhase::Began, {300, 600});
  Frames(1);
  EXPECT_TRUE(orbit->isRotate);
  // Read again after the frame that began the drag, so that only the movement is measured. 100
  // pixels / 60 frames per second * speed 2 gives about 3.33 degrees.
  before = Yaw();
  Touch(TouchPhase::Moved, {400, 600});
  Frames(1);
  EXPECT_NEAR(Math::DeltaAngle(before, Yaw()), 100.0f / 60.0f * 2.0f, 1e-2f);  // no idle turn meanwhile
  Touch(TouchPhase::Ended, {400, 600});
  Frames(1);
  EXPECT_FALSE(orbit->isRotate);
}

TEST_F(ScreenComponentsTest, ATouchThatBeginsOnAWidgetStartsNoDrag) {
  Canvas* canvas = CreateCanvas("Canvas");
  MakeButton("btn", canvas->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200}}, Colors::white);
  // The centre of the 720×1280 screen, which the centred 200×200 button covers.
  Touch(TouchPhase::Began, {360, 640});
  Frames(2);
  EXPECT_FALSE(orbit->isRotate);
}

TEST_F(ScreenComponentsTest, SafeAreaBandsBecomeReferenceUnitsAndOffsets) {
  CreateCanvas("Canvas");
  // Set before the panel's component runs. The area is 1280 - 64 - 128 = 1088 high, which leaves
  // 1280 - 64 - 1088 = 128 at the top, a tenth of the screen.
  Screen::State().safeArea = {0, 64, 720, 1280 - 64 - 128};  // 64 px bottom band, 128 px top band
  RectTransform* panel = CreateRect("Panel", FindObjectOfType<Canvas>()->transform());
  Fill(*panel);
  auto* safe = panel->gameObject().AddComponent<MySafeArea>();
  Frames(1);
  EXPECT_FLOAT_EQ(safe->bottomUnits, 64);
  EXPECT_FLOAT_EQ(safe->topUnits, 128);
  EXPECT_FLOAT_EQ(panel->OffsetMin().y, 64);
  // The top offset is negative because it is measured upwards from the parent's top edge, and the
  // panel must end below it.
  EXPECT_FLOAT_EQ(panel->OffsetMax().y, -128);
  EXPECT_TRUE(Logged("1280 ||||| 64 ||||| 1088 ||||| (720, 1280) ||||| 128 ||||| 0.1"));
}

}  // namespace
}  // namespace vindra
