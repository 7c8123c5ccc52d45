// The glass-wiping toy played with fingers: a swipe wipes a band without gaps, a partial wipe
// stays, several fingers wipe at once, wiping it all restores the fog once (and the restored pane
// wipes again), a counter that still reads clean after a restore does not restore every frame,
// and the window is clear of the overlay and the banner.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Objects.h"
#include "engine/graphics/ChangeCounter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/PaintableTexture.h"
#include "support/ScreenShapes.h"
#include "support/ToyScenario.h"
#include "toys/Game_29/Game_29.h"

namespace vindra {
namespace {

using nlohmann::ordered_json;

class GlassWipingScenario : public test::ToyScenario {
 protected:
  void SetUp() override {
    ToyScenario::SetUp();
    ASSERT_TRUE(Open(Game_29Toy()));
    Script("wait 2.5");  // until the app's splash cover has lifted
    pane = FindObjectOfType<PaintableTexture>();
    counter = FindObjectOfType<ChangeCounter>();
    ASSERT_TRUE(pane && counter);
  }
  static const ordered_json& Clean(const ordered_json& dump) { return Fields(dump, "CleanScript", "CleanScript"); }
  // The pane's texture alpha at a screen point given as script fractions.
  float FogAt(float x, float y) const {
    const Image& fog = pane->GetTexture()->GetImage();
    const vec2 world((x * 720 - 360) / 100, (640 - y * 1280) / 100);
    const Bounds bounds = pane->GetComponent<MeshRenderer>()->WorldBounds();
    const vec2 uv = (world - vec2(bounds.center - bounds.extents)) / vec2(2.0f * bounds.extents);
    return fog.GetPixel(std::clamp(int(uv.x * fog.width), 0, fog.width - 1), std::clamp(int(uv.y * fog.height), 0, fog.height - 1)).a;
  }
  // Rows of quick swipes over the whole pane, a finger's width apart.
  static std::string WipeEverything() {
    std::string script;
    for (float y = 0.155f; y <= 0.835f; y += 0.022f) script += "drag 0.06 " + std::to_string(y) + " 0.94 " + std::to_string(y) + " 0.15\n";
    return script;
  }

  PaintableTexture* pane = nullptr;
  ChangeCounter* counter = nullptr;
};

TEST_F(GlassWipingScenario, AQuickSwipeWipesABandWithoutGapsAndThePartialWipeStays) {
  Script("drag 0.15 0.5 0.85 0.5 0.1\nframes 1");
  for (float x = 0.2f; x <= 0.8f; x += 0.01f) EXPECT_LT(FogAt(x, 0.5f), 0.2f) << "at " << x;
  EXPECT_GT(FogAt(0.5f, 0.3f), 0.7f);
  const float ratio = counter->Ratio();
  EXPECT_LT(ratio, 0.97f);
  EXPECT_GT(ratio, 0.5f);
  Script("wait 10");
  EXPECT_EQ(counter->Ratio(), ratio);
  EXPECT_EQ(Clean(Dump())["_restores"], 0);
}

TEST_F(GlassWipingScenario, SeveralFingersWipeAtOnce) {
  Script("touchdrag 0 0.2 0.3 0.8 0.3 0.3\ntouchdrag 1 0.2 0.7 0.8 0.7 0.3\nwait 0.4");
  EXPECT_LT(FogAt(0.5f, 0.3f), 0.2f);
  EXPECT_LT(FogAt(0.5f, 0.7f), 0.2f);
  EXPECT_GT(FogAt(0.5f, 0.5f), 0.7f);
}

// Wiped clean, the pane fogs up again once, with its chime, and wipes again like new (the last
// rows of the wipe already clear some of the new fog).
TEST_F(GlassWipingScenario, WipingItAllRestoresTheFogOnce) {
  Script(WipeEverything() + "frames 1\nsnapshot wiped\nwait 3");
  const ordered_json dump = Dump();
  EXPECT_EQ(Clean(dump["snapshots"]["wiped"])["_restores"], 1);
  EXPECT_EQ(Clean(dump)["_restores"], 1);
  EXPECT_EQ(CountSounds(dump, "pane_clean"), 1u);
  const float ratio = counter->Ratio();
  EXPECT_GT(ratio, 0.8f);
  EXPECT_LT(ratio, 1);
  EXPECT_EQ(Object(dump, "FoggedPane")["material"]["color"][3], 1) << "the fog has drifted back in";
  Script("drag 0.15 0.5 0.85 0.5 0.2\nframes 1");
  EXPECT_LT(counter->Ratio(), ratio);
  EXPECT_LT(FogAt(0.5f, 0.5f), 0.2f);
}

// A counter that still reads under 0.001 right after the restore (here one that counts the
// painted share, 0 on a fresh pane) restores the pane once, not every frame.
TEST_F(GlassWipingScenario, ACounterStillReadingCleanAfterARestoreRestoresOnce) {
  counter->target = ChangeCounter::Target::Painted;
  Script("wait 1");
  EXPECT_EQ(Clean(Dump())["_restores"], 1);
  EXPECT_EQ(CountSounds(Dump(), "pane_clean"), 1u);
}

TEST_F(GlassWipingScenario, WithSoundOffTheCleanPaneIsRestoredSilently) {
  Script("click btn_Sound\nframes 1\n" + WipeEverything() + "frames 1");
  const ordered_json dump = Dump();
  EXPECT_EQ(Clean(dump)["_restores"], 1);
  EXPECT_EQ(CountSounds(dump, "pane_clean"), 0u);
}

TEST_F(GlassWipingScenario, TheWindowStaysClearOfTheOverlayAndTheBanner) {
  test::AtEveryScreenShape([this] { Script("frames 1"); }, [] {
    const Rect open = test::OpenArea({"AdBanner"});
    EXPECT_TRUE(test::ShowWithin(open, {"Left", "Right", "Top", "Sill"}));
    EXPECT_TRUE(test::ShowWithin(open, {"FoggedPane"}));
  });
}

TEST_F(GlassWipingScenario, OpensFromItsCard) {
  ASSERT_TRUE(OpenFromItsCard(Game_29Toy()));
  Script("wait 0.5\ndrag 0.2 0.5 0.8 0.5 0.2\nframes 1");
  EXPECT_LT(FindObjectOfType<ChangeCounter>()->Ratio(), 0.97f);
}

}  // namespace
}  // namespace vindra
