// The bubble sheet driven by fingers: several at once, the sheet turning over when every bubble
// is through, the mouse ignored, the rainbow rows, colours and sheets that keep their state.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/Objects.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "support/ToyScenario.h"
#include "toys/Game_57/Bubble.h"
#include "toys/Game_57/Game_57.h"

namespace vindra {
namespace {

using game57::Bubble;
using nlohmann::ordered_json;

// Presses bubbles with numbered touches and checks which are through, which way the sheet faces
// and what colours and materials it shows. Shown lists the visible sheet's bubbles, and SlideOver
// or a script written out in the test sends touches to their screen points. A press starts a
// morph; once the last bubble's morph is over, the sheet turns half round and the same bubbles can
// be pressed back from behind. The waits between scripts matter, because both the morph and the
// turn must end before the result is read.
constexpr unsigned kRainbow[] = {0xf59ab0, 0xffb98f, 0xffe08a, 0x9edba5, 0x8fc3f2, 0xb9a3f0};

class BubbleSheetScenario : public test::ToyScenario {
 protected:
  void SetUp() override {
    ToyScenario::SetUp();
    ASSERT_TRUE(Open(Game_57Toy()));
    Script("wait 2.5");  // until the app's splash cover has lifted
  }

  static const ordered_json& Controller(const ordered_json& dump) { return Fields(dump, "BubbleSheet", "BubbleController"); }
  static float Yaw(const std::string& sheet = "Sheet_Rainbow") {
    for (GameObject* root : Engine::Get().scenes.ActiveScene().RootObjects())
      if (root->name == sheet) return root->transform().EulerAngles().y;
    // A sheet that is not found gives NAN, which fails EXPECT_NEAR against whatever angle is
    // expected, so a wrong name cannot pass as a yaw of 0.
    return NAN;
  }
  // The shown sheet's bubbles, in row order.
  static std::vector<Bubble*> Shown() {
    std::vector<Bubble*> out;
    // Without the true argument, inactive objects are skipped, which keeps the hidden sheets'
    // bubbles out. Tests index into this list, so they rely on its order.
    for (Bubble* b : FindObjectsOfType<Bubble>()) out.push_back(b);
    return out;
  }
  static size_t Pressed() {
    size_t n = 0;
    // IsInteractive, despite its name, is true for a bubble that has been pushed through and false
    // for one that is still up.
    for (Bubble* b : Shown()) n += b->IsInteractive;
    return n;
  }
  // Finger 1 slides from bubble to bubble, a frame on each.
  void SlideOver(const std::vector<Bubble*>& bubbles) {
    std::string script = "touch 1 began " + ScreenOf(*bubbles[0]) + "\nframes 1\n";
    // The points are all worked out before the script runs, so the sheet must not turn during the
    // slide. The frame after each move lets the toy see the finger on that bubble.
    for (Bubble* b : bubbles) script += "touch 1 moved " + ScreenOf(*b) + "\nframes 1\n";
    Script(script + "touch 1 ended " + ScreenOf(*bubbles.back()) + "\nframes 1");
  }
};

TEST_F(BubbleSheetScenario, TwoFingersOnTwoBubblesInOneFramePressBothWithTwoSoundsAndAMouseDoesNothing) {
  const std::vector<Bubble*> bubbles = Shown();
  Script("mousetap " + ScreenOf(*bubbles[4]) + "\nwait 0.4");
  ordered_json dump = Dump();
  EXPECT_EQ(Pressed(), 0u);
  EXPECT_EQ(CountSounds(dump, "pop"), 0u);

  // Both touches begin before the single frame runs, so the toy meets them together; that is why
  // the two sounds must carry the same time.
  Script("touch 3 began " + ScreenOf(*bubbles[4]) + "\ntouch 5 began " + ScreenOf(*bubbles[20]) + "\nframes 1\n" +
         "touch 3 ended " + ScreenOf(*bubbles[4]) + "\ntouch 5 ended " + ScreenOf(*bubbles[20]) + "\nwait 0.4");
  dump = Dump();
  EXPECT_TRUE(bubbles[4]->IsInteractive);
  EXPECT_TRUE(bubbles[20]->IsInteractive);
  EXPECT_EQ(Pressed(), 2u);
  ASSERT_EQ(CountSounds(dump, "pop"), 2u);
  EXPECT_EQ(dump["sounds"][0]["time"], dump["sounds"][1]["time"]) << "both in the same frame";
  EXPECT_EQ(CountHaptics(dump, "medium_impact"), 2u);
}

TEST_F(BubbleSheetScenario, TheLastBubbleTurnsTheSheetAfterItsMorphAndAllReleasedTurnItBack) {
  std::vector<Bubble*> bubbles = Shown();
  const Bubble* last = bubbles.back();
  // The last bubble is held back: the slide presses 27 of the 28, and the sheet must not turn
  // until the last one goes through by itself.
  bubbles.pop_back();
  SlideOver(bubbles);
  Script("wait 0.5");
  EXPECT_EQ(Pressed(), bubbles.size());
  EXPECT_NEAR(Yaw(), 0, 1e-3f) << "one bubble is still up";

  Script("touch 2 began " + ScreenOf(*last) + "\nframes 1\ntouch 2 ended " + ScreenOf(*last) + "\nframes 8");
  EXPECT_NEAR(Yaw(), 0, 1e-3f) << "the turn waits for the morph";
  Script("wait 0.5");
  // A half turn may read as 180 or -180 degrees, so only its size is compared.
  EXPECT_NEAR(std::abs(Yaw()), 180, 1e-3f);
  EXPECT_EQ(Controller(Dump())["canInteractive"], true);

  bubbles.push_back(const_cast<Bubble*>(last));
  // These two releases leave 26 bubbles pressed. The full slide further down passes over the two
  // again, and they must stay released.
  SlideOver({bubbles[0], bubbles[1]});  // seen from behind: presses release
  Script("wait 0.5");
  EXPECT_EQ(Pressed(), bubbles.size() - 2);
  SlideOver(bubbles);
  Script("wait 0.6");
  EXPECT_EQ(Pressed(), 0u);
  // The second turn goes on in the same direction to 360, which remainder folds to 0; a sheet
  // stuck at 180 would still fail.
  EXPECT_NEAR(std::remainder(Yaw(), 360.0f), 0, 1e-3f) << "half a turn on again: y0 + 360";
  // 28 pops on the way in, then 2 and 26 on the way out, make 56. Passing over a bubble already
  // released adds no sound.
  EXPECT_EQ(CountSounds(Dump(), "pop"), 2 * bubbles.size());
}

TEST_F(BubbleSheetScenario, TheRainbowRowsTakeTheirColoursAndComeBackAfterASwatch) {
  // One entry per bubble gives its index into kRainbow; the rows hold 3, 5, 6, 6, 5 and 3 bubbles,
  // 28 in all.
  const size_t bands[] = {0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 5, 5, 5};
  const std::vector<Bubble*> bubbles = Shown();
  ASSERT_EQ(bubbles.size(), std::size(bands));
  const auto rainbowRows = [&] {
    for (size_t i = 0; i < bubbles.size(); ++i)
      EXPECT_EQ(bubbles[i]->SharedMaterial()->color, Hex(kRainbow[bands[i]])) << "bubble " << i;
  };
  rainbowRows();
  Script("click Swatch_Mint\nframes 1");
  for (Bubble* b : bubbles) EXPECT_EQ(b->SharedMaterial()->color, Hex(0x93dcb8));
  const ordered_json tinted = Dump();
  EXPECT_EQ(Object(tinted, "Sheet_Rainbow")["material"]["texture"], "Plain");
  Script("click btn_TypeDefault\nframes 1");
  rainbowRows();
  const ordered_json body = Object(Dump(), "Sheet_Rainbow")["material"];
  EXPECT_EQ(body["texture"], "Rainbow bands");
  // The body is white here so that the rainbow texture shows in its own colours; the swatch tint
  // must not linger on it.
  EXPECT_EQ(body["color"], (std::vector<float>{1, 1, 1, 1}));
}

TEST_F(BubbleSheetScenario, ButtonsRecolourTheSameFewMaterialsInsteadOfMakingNewOnes) {
  const auto used = [] {
    // Hidden sheets count too, so a material used only by the square's bubbles is not missed.
    std::set<const Material*> materials;
    for (Bubble* b : FindObjectsOfType<Bubble>(true)) materials.insert(b->SharedMaterial());
    return materials;
  };
  Script("click Swatch_Sky\nframes 1");
  const std::set<const Material*> before = used();
  std::string clicks;
  for (int i = 0; i < 20; ++i)
    clicks += "click Swatch_Sky\nframes 1\nclick btn_TypeDefault\nframes 1\nclick btn_Sheet_Square\nframes 1\n"
              "click btn_Sheet_Rainbow\nframes 1\n";
  Script(clicks);
  std::set<const Material*> after = used();
  // Adding the earlier set keeps materials that have dropped out of use in the count, so the
  // growth in size is exactly the number of new ones.
  after.insert(before.begin(), before.end());
  EXPECT_EQ(after.size(), before.size() + 6) << "only the six rainbow rows are new; the plain colour is recoloured";
}

TEST_F(BubbleSheetScenario, SwitchingSheetsKeepsEachSheetsBubblesAndColour) {
  Script("tapobj Sheet_Rainbow/Bubbles/Bubble_2\nwait 0.4\nclick Swatch_Coral\nframes 1");
  Script("click btn_Sheet_Square\nframes 1");
  ordered_json dump = Dump();
  // The default-type button belongs to the rainbow sheet; on the square it may be either absent or
  // inactive.
  EXPECT_EQ(Object(dump, "btn_TypeDefault").is_null() || !Object(dump, "btn_TypeDefault")["active"], true);
  EXPECT_EQ(Pressed(), 0u) << "the square's own bubbles";
  for (Bubble* b : Shown()) EXPECT_EQ(b->SharedMaterial()->color, Hex(0xa8e0cf)) << "the body's colour";
  // The last click asks for the sheet that is already open; it must not reset the bubble just
  // pressed.
  Script("tapobj Sheet_Square/Bubbles/Bubble_7\nwait 0.4\nclick btn_Sheet_Square\nframes 1");
  EXPECT_EQ(Pressed(), 1u) << "the sheet already shown stays as it is";

  Script("click btn_Sheet_Rainbow\nframes 1");
  EXPECT_EQ(Pressed(), 1u);
  EXPECT_TRUE(Shown()[2]->IsInteractive);
  for (Bubble* b : Shown()) EXPECT_EQ(b->SharedMaterial()->color, Hex(0xff9eb2)) << "its body is coral, not white";
}

TEST_F(BubbleSheetScenario, ASheetWhoseLastBubbleCameThroughWhileHiddenTurnsWhenShownAgain) {
  std::vector<Bubble*> bubbles = Shown();
  SlideOver(bubbles);
  // SlideOver ends one frame after the last touch, so that bubble's morph is still running when
  // its sheet is hidden.
  Script("click btn_Sheet_Square\nwait 0.5");  // the last morph ends behind the square
  EXPECT_NEAR(Yaw(), 0, 1e-3f);
  // Showing the sheet has to start the turn that was missed; otherwise it would stay with every
  // bubble through and nothing left to press.
  Script("click btn_Sheet_Rainbow\nwait 0.5");
  EXPECT_NEAR(std::abs(Yaw()), 180, 1e-3f);
  EXPECT_EQ(Controller(Dump())["canInteractive"], true);
}

}  // namespace
}  // namespace vindra
