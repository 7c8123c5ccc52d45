// The xylophone played by a finger: a bar sounds once for each time the finger comes onto it,
// never again while it rests there; bars are told apart by their objects; with sound off the
// bars are silent but still follow the finger.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/OpenArea.h"
#include "support/ToyScenario.h"
#include "toys/Game_51/Game_51.h"

namespace vindra {
namespace {

using nlohmann::ordered_json;

// Plays the xylophone with scripted touches and compares the notes and the selected bar it ends up
// with. A test turns bars into screen points with At, puts those points into a Script, then reads
// Notes or Selected, which take a fresh dump at the moment they are called. The sound list carries
// over from one Script call to the next within a test, so a later Notes call returns the earlier
// notes as well.
class XylophoneScenario : public test::ToyScenario {
 protected:
  void SetUp() override {
    ToyScenario::SetUp();
    ASSERT_TRUE(Open(Game_51Toy()));
    Script("wait 2.5");  // until the app's splash cover has lifted
  }

  std::string At(const std::string& bar) { return ScreenOf(*Live("Bar_" + bar).GetComponent<MeshRenderer>()); }
  // The notes played so far, in order: "C5 D5 C5".
  std::string Notes() {
    std::string notes;
    // The dump needs a name here: looping straight over Dump()["sounds"] would leave the loop
    // reading from a destroyed temporary.
    const nlohmann::ordered_json dump = Dump();
    for (const auto& sound : dump["sounds"]) {
      const std::string clip = sound["clip"];
      // The prefix is five characters long, so substr(5) turns "xylo_C5" into "C5"; clips without
      // it are left out of the notes.
      if (clip.starts_with("xylo_")) notes += (notes.empty() ? "" : " ") + clip.substr(5);
    }
    return notes;
  }
  std::string Selected() {
    // dump() gives JSON text, so a cleared selection reads as the string "null", while a set one
    // contains the bar's object name.
    return Fields(Dump(), "XylophoneController", "XylophoneController")["_currentSelect"].dump();
  }
};

TEST_F(XylophoneScenario, ATouchHeldOnABarPlaysItsNoteOnce) {
  Script("down " + At("E5") + "\nwait 1.5\nup\nframes 1");
  EXPECT_EQ(Notes(), "E5");
}

TEST_F(XylophoneScenario, AOneFrameTapPlaysToo) {
  Script("tap " + At("G5") + "\nframes 2");
  EXPECT_EQ(Notes(), "G5");
}

TEST_F(XylophoneScenario, SlidingOntoABarAndBackPlaysEachEntry) {
  Script("down " + At("C5") + "\nframes 5\nmove " + At("D5") + "\nframes 5\nmove " + At("C5") +
         "\nframes 5\nup\nframes 1");
  EXPECT_EQ(Notes(), "C5 D5 C5");
}

TEST_F(XylophoneScenario, ASlideAcrossTheRowIsAGlissando) {
  Script("drag " + At("C5") + " " + At("C6") + " 0.8\nframes 1");
  EXPECT_EQ(Notes(), "C5 D5 E5 F5 G5 A5 B5 C6");
}

TEST_F(XylophoneScenario, OffTheRowAndBackKeepsTheBarUntilTheFingerLifts) {
  // The middle point lies off the row. Coming back to A5 adds no note because the bar stays
  // selected until the finger lifts; the tap after the lift does sound.
  Script("down " + At("A5") + "\nframes 5\nmove 0.03 0.5\nframes 5\nmove " + At("A5") + "\nframes 5\nup\nframes 1");
  EXPECT_EQ(Notes(), "A5");
  Script("tap " + At("A5") + "\nframes 2");
  EXPECT_EQ(Notes(), "A5 A5");
}

TEST_F(XylophoneScenario, TwoBarsThatShareANameStillSoundInTurn) {
  // Both points are taken before the rename, because At looks bars up by name and "Bar_D5" is
  // about to disappear.
  const std::string c5 = At("C5"), d5 = At("D5");
  Live("Bar_D5").name = "Bar_C5";
  Script("down " + c5 + "\nframes 5\nmove " + d5 + "\nframes 5\nmove " + c5 + "\nframes 5\nup\nframes 1");
  // If bars were compared by name, the slide from one "Bar_C5" to the other would count as
  // resting, and only the first C5 would sound.
  EXPECT_EQ(Notes(), "C5 D5 C5");
}

TEST_F(XylophoneScenario, WithSoundOffTheBarsAreSilentButFollowTheFinger) {
  Script("click btn_Sound\nframes 1");
  Script("down " + At("F5") + "\nframes 1");
  EXPECT_NE(Selected().find("Bar_F5"), std::string::npos) << Selected();
  // G5 has not been touched yet and stands in for the rest height, so this shows a dip only as
  // long as the two bars rest level.
  EXPECT_LT(Live("Bar_F5").transform().Position().y, Live("Bar_G5").transform().Position().y) << "the bar dips";
  Script("move " + At("G5") + "\nframes 5");
  EXPECT_NE(Selected().find("Bar_G5"), std::string::npos) << Selected();
  Script("up\nframes 1");
  EXPECT_EQ(Notes(), "");
  EXPECT_EQ(Selected(), "null");
}

TEST_F(XylophoneScenario, TheBarsShowWholeBetweenTheOverlayAndTheBannerAtNineBySixteenAndThreeByFour) {
  for (const ivec2 size : {ivec2(720, 1280), ivec2(720, 960)}) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    Screen::SetResolution(size.x, size.y, true);
    Script("frames 1");
    const Rect open = test::OpenArea({"AdBanner"});
    for (const char* bar : {"C5", "D5", "E5", "F5", "G5", "A5", "B5", "C6"})
      EXPECT_TRUE(test::Inside(
          test::OnScreen(*Camera::Main(), *Live(std::string("Bar_") + bar).GetComponent<MeshRenderer>()), open))
          << bar;
  }
}

}  // namespace
}  // namespace vindra
