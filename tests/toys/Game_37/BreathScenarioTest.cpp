// The breathing guide as a player lives it: "Breath In" with its cue and tap the moment it opens,
// the circle at 1.3 exactly when "Breath Out" shows and back at 1 when "Breath In" returns, the
// sound switch silencing the next cue only, an hour of cycles on time, and the circle clear of
// the overlay and the banner at its largest.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Objects.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/ScreenShapes.h"
#include "support/ToyScenario.h"
#include "toys/Game_37/BreathController.h"
#include "toys/Game_37/Game_37.h"

namespace vindra {
namespace {

using nlohmann::ordered_json;

class BreathScenario : public test::ToyScenario {
 protected:
  void SetUp() override {
    ToyScenario::SetUp();
    ASSERT_TRUE(Open(Game_37Toy()));
    controller = FindObjectOfType<BreathController>();
    ASSERT_TRUE(controller);
    const ordered_json dump = Dump();
    ASSERT_EQ(CountSounds(dump, "breath_in"), 1u) << "the first cue sounds as the toy opens";
    for (const auto& sound : dump["sounds"])
      if (sound["clip"] == "breath_in") opened = sound["time"];
  }
  // Steps to `seconds` after the toy opened.
  void StepTo(double seconds) {
    const double now = Dump()["time"];
    Script("frames " + std::to_string(std::lround((opened + seconds - now) * 60)));
  }
  std::string Label() const { return controller->textBreath->text; }
  float Scale() const { return controller->rectImage->transform().LocalScale().x; }
  size_t Cues(const char* clip) { return CountSounds(Dump(), clip); }
  size_t Taps() { return CountHaptics(Dump(), "medium_impact"); }

  BreathController* controller = nullptr;
  double opened = 0;
};

TEST_F(BreathScenario, OpensBreathingInThenTheCircleIsAt13ForBreathOutAndAt1ForTheNextBreathIn) {
  const ordered_json start = Dump();
  ASSERT_EQ(CountHaptics(start, "medium_impact"), 1u);
  EXPECT_EQ(start["haptics"][0]["time"], opened) << "the cue and the tap come together";
  EXPECT_EQ(Label(), "Breath In");
  EXPECT_GT(Scale(), 1);

  StepTo(3.5 - 1 / 60.0);
  EXPECT_EQ(Label(), "Breath In");
  EXPECT_LT(Scale(), 1.3f);
  StepTo(3.5);
  EXPECT_EQ(Label(), "Breath Out");
  EXPECT_EQ(Scale(), 1.3f);
  EXPECT_EQ(Cues("breath_out"), 1u);
  EXPECT_EQ(Taps(), 2u);

  StepTo(10 - 1 / 60.0);
  EXPECT_EQ(Label(), "Breath Out");
  EXPECT_GT(Scale(), 1);
  StepTo(10);
  EXPECT_EQ(Label(), "Breath In");
  EXPECT_EQ(Scale(), 1);
  EXPECT_EQ(Cues("breath_in"), 2u);
  EXPECT_EQ(Taps(), 3u);
}

// The cue that is sounding plays on; the next phase keeps its label and tap and has no cue.
TEST_F(BreathScenario, SoundSwitchedOffMidPhaseSilencesOnlyTheNextCues) {
  StepTo(1);
  Script("click btn_Sound\nframes 1");
  StepTo(3.5);
  EXPECT_EQ(Label(), "Breath Out");
  EXPECT_EQ(Taps(), 2u);
  EXPECT_EQ(Cues("breath_out"), 0u);
  Script("click btn_Vibration\nframes 1");
  StepTo(10);
  EXPECT_EQ(Label(), "Breath In");
  EXPECT_EQ(Taps(), 2u);
  EXPECT_EQ(Cues("breath_in"), 1u);
  const ordered_json dump = Dump();
  for (const auto& voice : Object(dump, "BreathController")["audio"]) EXPECT_FALSE(voice["muted"]);
}

TEST_F(BreathScenario, AnHourOfCyclesStaysOnTime) {
  const size_t routines = engine().routines.Count();
  StepTo(3600 + 3.5);
  EXPECT_EQ(Label(), "Breath Out");
  EXPECT_EQ(Scale(), 1.3f);
  EXPECT_EQ(Fields(Dump(), "BreathController", "BreathController")["_cycles"], 361);
  EXPECT_EQ(engine().routines.Count(), routines);
}

TEST_F(BreathScenario, TheCircleAtItsLargestStaysClearOfTheOverlayAndTheBanner) {
  StepTo(3.5);
  test::AtEveryScreenShape([this] { Script("frames 1"); }, [] {
    const Rect open = test::OpenArea({"AdBanner"});
    for (RectTransform* rect : FindObjectsOfType<RectTransform>())
      if (rect->gameObject().name == "Disc" || rect->gameObject().name == "GuideRing") {
        EXPECT_TRUE(test::Inside(rect->ScreenRect(), open)) << rect->gameObject().name;
      }
  });
}

TEST_F(BreathScenario, OpensFromItsCard) {
  ASSERT_TRUE(OpenFromItsCard(Game_37Toy()));
  Script("frames 1");
  EXPECT_EQ(CountSounds(Dump(), "breath_in"), 1u);
}

}  // namespace
}  // namespace vindra
