// The mixer played by a finger: the seven loops run from the start at their sliders' volumes; a
// slider sets its own loop's volume and no other; the overlay's sound switch mutes and unmutes all
// seven while they keep running.
#include <gtest/gtest.h>

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "support/OpenArea.h"
#include "support/ToyScenario.h"
#include "toys/Game_16/AmbientRelaxingController.h"
#include "toys/Game_16/Game_16.h"

namespace vindra {
namespace {

using game16::AmbientRelaxingController;

// Each name is used three ways: as the loop's object under the controller, and after slider_ and
// Row_ in the interface. The order matters too, since the layout test expects the rows from top to
// bottom in this sequence.
constexpr std::array<const char*, 7> kChannels = {"Sea", "Rain", "Fire", "River", "Bird", "Star", "Keyboard"};

class MixerScenario : public test::ToyScenario {
 protected:
  void SetUp() override {
    ToyScenario::SetUp();
    ASSERT_TRUE(Open(Game_16Toy()));
    Script("wait 2.5");  // until the app's splash cover has lifted
  }

  AudioSource& Loop(const char* channel) {
    return *Live(std::string("AmbientRelaxingController/").append(channel)).GetComponent<AudioSource>();
  }
  Slider& SliderOf(const char* channel) { return *Live(std::string("slider_").append(channel)).GetComponent<Slider>(); }
  // A finger put down on the track `fraction` of the way along it.
  void TouchTrack(const char* channel, float fraction) {
    // The rectangle is in screen pixels and is read at each call, so it holds after a resize. For
    // a track starting at x 100 and 200 wide, a fraction of 0.3 touches x 160, at half the track's
    // height.
    const Rect track = SliderOf(channel).GetComponent<RectTransform>()->ScreenRect();
    Script("tap " + ScriptPoint({track.x + fraction * track.width, track.y + track.height / 2}) + "\nframes 1");
  }
};

TEST_F(MixerScenario, EveryLoopRunsFromTheStartAtItsSlidersVolume) {
  for (const char* channel : kChannels) {
    SCOPED_TRACE(channel);
    EXPECT_TRUE(Loop(channel).IsPlaying());
    EXPECT_TRUE(Loop(channel).Loop());
    EXPECT_FALSE(Loop(channel).Mute());
    EXPECT_FLOAT_EQ(Loop(channel).Volume(), SliderOf(channel).Value());
  }
  // The comparisons above would also pass with every slider at 0, so one loop is required to be
  // audible.
  EXPECT_GT(Loop("Sea").Volume(), 0) << "the mixer opens already playing something";
}

TEST_F(MixerScenario, ASliderSetsItsOwnLoopsVolumeAndLeavesTheOthers) {
  for (size_t k = 0; k < kChannels.size(); ++k) {
    SCOPED_TRACE(kChannels[k]);
    std::array<float, kChannels.size()> before{};
    // Taken afresh in each round, because earlier rounds have already moved sliders: by the time
    // Rain is touched, Sea stands near 0.3.
    for (size_t i = 0; i < kChannels.size(); ++i) before[i] = Loop(kChannels[i]).Volume();
    TouchTrack(kChannels[k], 0.3f);
    // The touch lands by pixel position, hence the tolerance; the loop and its slider must still
    // agree with each other.
    EXPECT_NEAR(Loop(kChannels[k]).Volume(), 0.3f, 0.01f);
    EXPECT_FLOAT_EQ(Loop(kChannels[k]).Volume(), SliderOf(kChannels[k]).Value());
    for (size_t i = 0; i < kChannels.size(); ++i)
      if (i != k) {
        EXPECT_EQ(Loop(kChannels[i]).Volume(), before[i]) << kChannels[i];
      }
  }
}

TEST_F(MixerScenario, ASliderAtZeroSilencesOnlyItsLoop) {
  // Starts from a known volume above 0, so the silence checked below has to come from the drag.
  TouchTrack("Sea", 0.3f);
  const Rect handle = SliderOf("Sea").handleRect->ScreenRect();
  const vec2 from(handle.x + handle.width / 2, handle.y + handle.height / 2);
  // The drag overshoots the left end on purpose. From 0.3 of the way along, 400 pixels passes the
  // start of any track shorter than about 1333 pixels, so the value is held at exactly 0.
  Script("drag " + ScriptPoint(from) + " " + ScriptPoint(from - vec2(400, 0)) + " 0.4\nframes 1");
  EXPECT_EQ(Loop("Sea").Volume(), 0);
  EXPECT_TRUE(Loop("Sea").IsPlaying()) << "a silent loop keeps its place";
  EXPECT_GT(Loop("Rain").Volume(), 0);
  // Calls the handler with the slider unmoved, so it can only apply the value already there.
  Live("AmbientRelaxingController").GetComponent<AmbientRelaxingController>()->OnValueChange_Sea();
  EXPECT_EQ(Loop("Sea").Volume(), 0) << "a handler run again changes nothing";
}

TEST_F(MixerScenario, TheSoundSwitchMutesAndUnmutesAllSevenWhileTheyKeepRunning) {
  Script("click btn_Sound\nframes 1");
  for (const char* channel : kChannels) {
    EXPECT_TRUE(Loop(channel).Mute()) << channel;
    EXPECT_TRUE(Loop(channel).IsPlaying()) << channel;
  }
  // Mute and volume are separate: the new level is taken while muted and is checked at the end,
  // once the sound is back.
  TouchTrack("Rain", 0.8f);
  EXPECT_TRUE(Loop("Rain").Mute()) << "a slider moved meanwhile does not unmute";
  Script("click btn_Sound\nframes 1");
  for (const char* channel : kChannels) {
    EXPECT_FALSE(Loop(channel).Mute()) << channel;
    EXPECT_TRUE(Loop(channel).IsPlaying()) << channel;
  }
  EXPECT_NEAR(Loop("Rain").Volume(), 0.8f, 0.01f);
}

TEST_F(MixerScenario, TheRowsShowWholeBetweenTheOverlayAndTheBannerAtNineBySixteenAndThreeByFour) {
  for (const ivec2 size : {ivec2(720, 1280), ivec2(720, 960)}) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    Screen::SetResolution(size.x, size.y, true);
    // The layout needs a frame at the new size before the rectangles are read.
    Script("frames 1");
    const Rect open = test::OpenArea({"AdBanner"});
    // Starts far above any screen, so the first row passes the overlap check with no row above it.
    Rect previous{0, 1e9f, 0, 0};
    for (const char* channel : kChannels) {
      const Rect row = Live(std::string("Row_").append(channel)).GetComponent<RectTransform>()->ScreenRect();
      EXPECT_TRUE(test::Inside(row, open)) << channel;
      // Screen y grows upwards, so a row's top edge may touch the bottom edge of the one before
      // but not pass it.
      EXPECT_LE(row.max().y, previous.y) << channel << " overlaps the row above";
      previous = row;
    }
  }
}

}  // namespace
}  // namespace vindra
