// The balloon pump played like a finger: strokes that grow the balloon until it bursts, the dip
// before the swell, taps during a stroke, the overlay, a killed stroke, no effect, no pictures,
// and the settings.
#include <gtest/gtest.h>

#include "data/GameSettingMgr.h"
#include "engine/core/Objects.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "support/ScreenShapes.h"
#include "support/ToyScenario.h"
#include "toys/Game_54/Game_54.h"
#include "toys/Game_54/PumpBallonController.h"
#include "toys/Kit/BalloonPictures.h"

namespace vindra {
namespace {

using nlohmann::ordered_json;

class BalloonPumpScenario : public test::ToyScenario {
 protected:
  void SetUp() override {
    ToyScenario::SetUp();
    ASSERT_TRUE(Open(Game_54Toy()));
    Script("wait 4");  // until the app's splash cover has lifted
  }
  // The controller is looked up again on each call and dereferenced at once, so this works only
  // while the toy's scene is open.
  static PumpBallonController& Pump() { return *FindObjectOfType<PumpBallonController>(); }
  static float Size() { return Pump()._ballonTrans->transform().LocalScale().x; }
  static vec3 Handle() { return Pump()._handPump->transform().Position(); }
  // A tap that works the pump, and the second it takes.
  void Stroke() { Script("tap 0.6 0.45\nwait 1.05"); }
  static size_t Bursts(const ordered_json& dump) { return CountSounds(dump, "balloon_pop"); }
  static size_t Strokes(const ordered_json& dump) { return CountSounds(dump, "pump_air"); }
  static size_t Ticks(const ordered_json& dump) { return CountHaptics(dump, "medium_impact"); }
};

// The pump and the balloon at its fullest, just before it bursts, show whole between the overlay
// and the banner, tall or wide.
TEST_F(BalloonPumpScenario, ThePumpAndTheFullestBalloonShowWholeBetweenTheOverlayAndTheBanner) {
  Stroke();
  Stroke();
  // Stopping at 0.9 s catches the third stroke near 0.39 + 0.12 = 0.51, before the burst that has
  // happened by 1 s.
  Script("tap 0.6 0.45\nwait 0.9");
  ASSERT_NEAR(Size(), 0.51f, 0.01f);
  // The first callback runs no frames; stepping time there would carry the swell on into the burst
  // and leave a small balloon to measure.
  test::AtEveryScreenShape([] {}, [] {
    const Rect open = test::OpenArea({"AdBanner"});
    EXPECT_TRUE(test::ShowWithin(open, {"Barrel", "Grip", "Foot", "Stand", "Gauge"}));
    // The rubber, from the knot up, not the picture's clear margins.
    const Rect picture = test::ShownAt(*Camera::Main(), *Pump()._spriteRenderer);
    // The layout values are fractions of the picture, scaled below by its shown width and height.
    // The sides and top come from the body's radii, the bottom from the knot, which hangs below
    // the body.
    const vec2 low = kBalloonLayout.bodyCentre - kBalloonLayout.bodyRadii;
    const vec2 high = kBalloonLayout.bodyCentre + kBalloonLayout.bodyRadii;
    const Rect rubber{picture.x + low.x * picture.width, picture.y + kBalloonLayout.knot.y * picture.height,
                      (high.x - low.x) * picture.width, (high.y - kBalloonLayout.knot.y) * picture.height};
    EXPECT_TRUE(test::Inside(rubber, open));
  });
}

TEST_F(BalloonPumpScenario, ThreeStrokesGrowTheBalloonTwiceAndBurstItBackWithOnePopAndOneTick) {
  ASSERT_FLOAT_EQ(Size(), 0.15f);
  Stroke();
  EXPECT_FLOAT_EQ(Size(), 0.27f);
  EXPECT_EQ(Handle(), Pump().posStart);
  Stroke();
  EXPECT_FLOAT_EQ(Size(), 0.39f);
  EXPECT_EQ(Bursts(Dump()), 0u);
  Stroke();
  const ordered_json dump = Dump();
  EXPECT_EQ(Pump()._ballonTrans->transform().LocalScale(), vec3(0.15f));
  EXPECT_EQ(Bursts(dump), 1u);
  EXPECT_EQ(Ticks(dump), 1u);
  EXPECT_EQ(Strokes(dump), 3u);
  EXPECT_GT(Pump()._parEffect->ParticleCount(), 0);
}

TEST_F(BalloonPumpScenario, TheBalloonDipsWhileTheHandleGoesDownAndBurstsOnlyAtTheEndOfTheSwell) {
  Stroke();
  Stroke();
  Script("tap 0.6 0.45\nwait 0.4");
  // At 0.4 s the scale is 0.03 under the 0.39 that two strokes left. The waits below look again at
  // about 0.7 s, during the swell, and at 1 s, after the burst.
  EXPECT_NEAR(Size(), 0.36f, 1e-4f) << "dipped";
  EXPECT_GT(Handle().y, Pump().posEnd.y) << "the handle still on its way down";
  Script("wait 0.3");
  EXPECT_GT(Size(), 0.39f) << "swelling, not burst yet";
  EXPECT_EQ(Bursts(Dump()), 0u);
  Script("wait 0.3");
  EXPECT_FLOAT_EQ(Size(), 0.15f);
  EXPECT_EQ(Bursts(Dump()), 1u);
}

TEST_F(BalloonPumpScenario, TapsDuringAStrokeDoNothingNotEvenASound) {
  // The extra presses fall about 0.2 s and 0.5 s into the stroke, and the waits add up to the same
  // 1.05 s as Stroke, so the balloon has settled one step up at 0.27.
  Script("tap 0.6 0.45\nwait 0.2\ntap 0.3 0.3\nwait 0.3\ndown 0.5 0.5\nup\nwait 0.55");
  const ordered_json dump = Dump();
  EXPECT_EQ(Strokes(dump), 1u);
  EXPECT_FLOAT_EQ(Size(), 0.27f);
}

TEST_F(BalloonPumpScenario, PressesOnTheOverlayDoNotWorkThePump) {
  // The wait is longer than a stroke, so a stroke started by either click would have changed the
  // scale by the time it is read.
  Script("click btn_Vibration\nframes 1\nclick btn_Vibration\nwait 1.1");
  EXPECT_EQ(Strokes(Dump()), 0u);
  EXPECT_FLOAT_EQ(Size(), 0.15f);
}

TEST_F(BalloonPumpScenario, AStrokeWhoseHandleTweenIsKilledGivesInputBack) {
  Script("tap 0.6 0.45\nframes 3");
  // Tweens are killed by their target, here the handle's transform. The stroke then cannot run to
  // its normal end, yet isChange has to drop, or the pump would ignore later taps.
  Tweens::Kill(&Pump()._handPump->transform());
  Script("frames 2");
  EXPECT_FALSE(Pump().isChange);
  Script("tap 0.6 0.45\nframes 2");
  // The second pump_air shows that the new tap really started a stroke, which a cleared isChange
  // alone would not prove.
  EXPECT_EQ(Strokes(Dump()), 2u);
}

TEST_F(BalloonPumpScenario, WithoutAnEffectOrPicturesItStillBursts) {
  Pump()._parEffect = nullptr;
  Pump().sprites.clear();
  const std::shared_ptr<Texture> picture = Pump()._spriteRenderer->sprite;
  for (int stroke = 0; stroke < 3; ++stroke) Stroke();
  EXPECT_FLOAT_EQ(Size(), 0.15f);
  EXPECT_EQ(Bursts(Dump()), 1u);
  EXPECT_EQ(Pump()._spriteRenderer->sprite, picture);
}

TEST_F(BalloonPumpScenario, WithSoundAndVibrationOffTheBalloonStillFillsAndBursts) {
  Script("click btn_Sound\nframes 1\nclick btn_Vibration\nframes 1");
  ASSERT_FALSE(GameSettingMgr::Instance()->IsSoundOn());
  for (int stroke = 0; stroke < 3; ++stroke) Stroke();
  const ordered_json dump = Dump();
  EXPECT_FLOAT_EQ(Size(), 0.15f);
  // A scale of 0.15 would also fit a pump that never moved; the particles show that the balloon
  // filled and burst.
  EXPECT_GT(Pump()._parEffect->ParticleCount(), 0);
  EXPECT_EQ(Strokes(dump) + Bursts(dump), 0u);
  EXPECT_EQ(Ticks(dump), 0u);
}

}  // namespace
}  // namespace vindra
