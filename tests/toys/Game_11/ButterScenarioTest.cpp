// The butter toy played by fingers: a touch or a slide spreads the pats it meets, each once, with
// a sound, a tick and one more on the counter; the mouse does nothing; the slice is laid afresh a
// second after its last pat, and the counter keeps rising.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Objects.h"
#include "engine/graphics/SpriteRenderer.h"
#include "support/OpenArea.h"
#include "support/ToyScenario.h"
#include "toys/Game_11/Butter.h"
#include "toys/Game_11/Game_11.h"

namespace vindra {
namespace {

using game11::Butter;
using nlohmann::ordered_json;

// Plays the toy with scripted fingers and checks the live pats, the counter's text and the sounds
// and haptics in the dump. The twelve pats are numbered in four lines of three, so line n holds
// pats 3n to 3n + 2, and a slide along a line runs from its first to its last. Screen points are
// taken from the live pats when a script is built, and frames must pass before the result of a
// touch can be read. Sounds, haptics and the counter add up over a test, while the number of
// spread pats falls back to zero when the slice is laid afresh.
class ButterScenario : public test::ToyScenario {
 protected:
  void SetUp() override {
    ToyScenario::SetUp();
    ASSERT_TRUE(Open(Game_11Toy()));
    Script("wait 2.5");  // until the app's splash cover has lifted
  }

  Butter& Pat(int index) { return *Live("Butter_" + std::to_string(index)).GetComponent<Butter>(); }
  // Counts the pats that are spread now, not all that were ever spread.
  static size_t Spread() {
    size_t n = 0;
    for (Butter* b : FindObjectsOfType<Butter>()) n += b->_butterData.isHit;
    return n;
  }
  std::string Picture(int index) { return Pat(index).GetComponent<SpriteRenderer>()->sprite->name; }
  // Matches by prefix because a spread may play any of the numbered clips, and the tests do not
  // depend on which.
  static size_t SpreadSounds(const ordered_json& dump) {
    size_t n = 0;
    for (const auto& s : dump["sounds"]) n += s["clip"].get<std::string>().starts_with("butter_spread_");
    return n;
  }
  // The counter is compared as the text on screen, so expected values are strings.
  static std::string Counter(const ordered_json& dump) {
    return Fields(dump, "ButterCanvas/CounterGroup/Counter/_txtShow", "Text")["text"];
  }
  // A finger on `index` for `frames` frames, then lifted.
  void Touch(int finger, int index, int frames = 1) {
    // Taken once, so the finger lifts at the very point where it came down.
    const std::string at = ScreenOf(Pat(index));
    // The last frame lets the toy see the lift before the next touch begins.
    Script("touch " + std::to_string(finger) + " began " + at + "\nframes " + std::to_string(frames) + "\ntouch " +
           std::to_string(finger) + " ended " + at + "\nframes 1");
  }
};

TEST_F(ButterScenario, ATouchOnAPatSpreadsItOnceWithOneSoundOneTickAndOne) {
  Touch(1, 4, 30);  // held still: the touch spreads it on the frame it began, and only then
  const ordered_json dump = Dump();
  EXPECT_TRUE(Pat(4)._butterData.isHit);
  EXPECT_EQ(Spread(), 1u);
  EXPECT_TRUE(Picture(4).starts_with("Smear")) << Picture(4);
  EXPECT_EQ(SpreadSounds(dump), 1u);
  EXPECT_EQ(CountHaptics(dump, "medium_impact"), 1u);
  EXPECT_EQ(Counter(dump), "1");

  // A different finger, so the refusal comes from the pat's state and not from the finger that
  // spread it.
  Touch(2, 4);
  EXPECT_EQ(SpreadSounds(Dump()), 1u) << "a spread pat gives nothing more";
  EXPECT_EQ(CountHaptics(Dump(), "medium_impact"), 1u);
  EXPECT_EQ(Counter(Dump()), "1");
}

TEST_F(ButterScenario, TwoFingersInOneFrameSpreadTwoPats) {
  // Both touches begin before any frame passes, which Touch cannot do because it runs frames after
  // each one.
  Script("touch 1 began " + ScreenOf(Pat(0)) + "\ntouch 2 began " + ScreenOf(Pat(11)) + "\nframes 1\ntouch 1 ended " +
         ScreenOf(Pat(0)) + "\ntouch 2 ended " + ScreenOf(Pat(11)) + "\nframes 1");
  const ordered_json dump = Dump();
  EXPECT_TRUE(Pat(0)._butterData.isHit);
  EXPECT_TRUE(Pat(11)._butterData.isHit);
  ASSERT_EQ(SpreadSounds(dump), 2u);
  // Equal times show that both pats were spread in the same frame.
  EXPECT_EQ(dump["sounds"][0]["time"], dump["sounds"][1]["time"]);
  EXPECT_EQ(Counter(dump), "2");
}

// A quick slide crosses a pat in less than a frame: the stroke between frames spreads it too.
TEST_F(ButterScenario, ASlideAcrossALineSpreadsEveryPatItPasses) {
  // One slow and one quick slide, on different lines so that the second meets untouched pats.
  const struct {
    int line;
    const char* seconds;
  } kSlides[] = {{0, "0.6"}, {2, "0.05"}};
  for (const auto& [line, seconds] : kSlides) {
    SCOPED_TRACE(seconds);
    const std::string from = ScreenOf(Pat(3 * line)), to = ScreenOf(Pat(3 * line + 2));
    Script("touchdrag 1 " + from + " " + to + " " + seconds + "\nwait 0.7");
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(Pat(3 * line + k)._butterData.isHit) << k;
  }
  // Six in total also shows that the lines beside the slides were left alone.
  EXPECT_EQ(Spread(), 6u);
  EXPECT_EQ(SpreadSounds(Dump()), 6u);
}

TEST_F(ButterScenario, TheMouseAloneDoesNothing) {
  Script("mousetap " + ScreenOf(Pat(1)) + "\nframes 2");
  // Finger 0 comes after the mouse, so the single spread counted at the end must be this one.
  Script("touch 0 began " + ScreenOf(Pat(2)) + "\nframes 1\ntouch 0 ended " + ScreenOf(Pat(2)) + "\nframes 1");
  EXPECT_FALSE(Pat(1)._butterData.isHit);
  EXPECT_TRUE(Pat(2)._butterData.isHit) << "a finger that also drives the pointer is still a finger";
  EXPECT_EQ(Spread(), 1u);
}

TEST_F(ButterScenario, TheLastPatLaysTheSliceAfreshASecondLaterAndTheCounterKeepsRising) {
  // Four slides of three pats spread all twelve, and the last of them starts the one-second delay.
  for (int line = 0; line < 4; ++line)
    Script("touchdrag 1 " + ScreenOf(Pat(3 * line)) + " " + ScreenOf(Pat(3 * line + 2)) + " 0.3\nwait 0.35");
  ASSERT_EQ(Spread(), 12u);
  // Still inside the delay. With the 0.6 seconds further down it makes 1.1, which is past it.
  Script("wait 0.5");
  for (int i = 0; i < 12; ++i) EXPECT_TRUE(Picture(i).starts_with("Smear")) << "shown spread for a second: " << i;
  Touch(2, 5);
  EXPECT_EQ(Counter(Dump()), "12") << "a touch meanwhile spreads nothing";

  Script("wait 0.6");
  // A set keeps one of each name, so more than one entry means the pats do not all share a
  // picture.
  std::set<std::string> fresh;
  for (int i = 0; i < 12; ++i) {
    EXPECT_FALSE(Pat(i)._butterData.isHit);
    EXPECT_TRUE(Picture(i).starts_with("Pat")) << i;
    fresh.insert(Picture(i));
  }
  EXPECT_GT(fresh.size(), 1u) << "each pat draws its own picture";
  Touch(3, 7);
  // Carries on from 12 instead of starting again at 1.
  EXPECT_EQ(Counter(Dump()), "13");
  // Twelve fresh pats less the one just spread.
  EXPECT_EQ(Fields(Dump(), "ButterController", "ButterController")["number_Total"], 11);
}

TEST_F(ButterScenario, SoundAndTicksFollowTheOverlaysSwitches) {
  Script("click btn_Sound\nframes 1");
  // Sound is off but vibration still on, so this touch gives the one haptic counted below. The
  // next touch comes with both off and adds none.
  Touch(1, 0);
  Script("click btn_Vibration\nframes 1");
  Touch(1, 1);
  const ordered_json dump = Dump();
  // Both touches still spread their pats, so the switches silence the feedback and not the toy.
  EXPECT_EQ(Spread(), 2u);
  EXPECT_EQ(SpreadSounds(dump), 0u);
  EXPECT_EQ(CountHaptics(dump, "medium_impact"), 1u);
}

TEST_F(ButterScenario, TheSliceShowsWholeBetweenTheCounterAndTheBannerAtNineBySixteenAndThreeByFour) {
  for (const ivec2 size : {ivec2(720, 1280), ivec2(720, 960)}) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    Screen::SetResolution(size.x, size.y, true);
    // Gives the layout a frame to follow the new size before anything is measured.
    Script("frames 1");
    // The open area is then cut off at the counter's lower edge: with its bottom at 100 and the
    // counter starting at 1100, the height becomes 1000.
    Rect open = test::OpenArea({"AdBanner"});
    open.height = Live("Counter").GetComponent<RectTransform>()->ScreenRect().y - open.y;  // below the counter
    EXPECT_TRUE(test::Inside(test::OnScreen(*Camera::Main(), *Live("Slice").GetComponent<MeshRenderer>()), open));
  }
}

}  // namespace
}  // namespace vindra
