// The slime toy driven like a finger: dents, spring-back, the squish loop and its sound setting,
// several fingers, widgets in the way, texture swatches, and opening from the home menu.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "data/GameSettingMgr.h"
#include "engine/core/Objects.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Physics.h"
#include "support/OpenArea.h"
#include "toys/Game_20/DeformerMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/WidgetKit.h"
#include "support/ToyScenario.h"
#include "toys/Game_20/Game_20.h"

namespace vindra {
namespace {

using nlohmann::ordered_json;

// Screen spots as fractions from the top left.
struct Spot {
  float x, y;
};
constexpr Spot kLilac{0.45f, 0.51f};  // the big blob in front
constexpr Spot kMint{0.3f, 0.3f};
constexpr Spot kSky{0.5f, 0.105f};     // above the mat: a ray there hits nothing
constexpr Spot kMat{0.06f, 0.68f};     // the mat beside the big blob
constexpr Spot kSoundButton{0.739f, 0.059f};
constexpr Spot kGlitterSwatch{0.5f, 0.809f};

std::string Finger(int id, const char* phase, Spot at) {
  char line[96];
  std::snprintf(line, sizeof line, "touch %d %s %.3f %.3f\n", id, phase, at.x, at.y);
  return line;
}

class SlimeFixture : public test::ToyScenario {
 protected:
  // Opens the toy and waits out the start-up splash, which covers the screen (and catches every
  // touch) for the first 4 seconds.
  void OpenSlime() {
    ASSERT_TRUE(Open(Game_20Toy()));
    Script("wait 2.5\n");
  }
  static float Dent(const ordered_json& dump, const std::string& blob) {
    return Object(dump, blob)["mesh"]["maxDisplacement"].get<float>();
  }
  static const ordered_json& Squish(const ordered_json& dump) { return Object(dump, "MeshDeformInput")["audio"][0]; }
  static const ordered_json& Snapshot(const ordered_json& dump, const char* name) { return dump["snapshots"][name]; }
};

class SlimeScenarioTest : public SlimeFixture {
 protected:
  void SetUp() override {
    SlimeFixture::SetUp();
    OpenSlime();
  }
};

using SlimeMenuTest = SlimeFixture;

TEST_F(SlimeScenarioTest, PressDentsTheBlobWithTheSquishLoopAndReleaseSpringsItBack) {
  Script(Finger(0, "began", kLilac) + "wait 0.5\nsnapshot pressed\n" + Finger(0, "ended", kLilac) +
         "frames 6\nsnapshot released\nwait 3\n");
  const ordered_json dump = Dump();
  const ordered_json& pressed = Snapshot(dump, "pressed");
  const ordered_json& released = Snapshot(dump, "released");

  EXPECT_GT(Dent(pressed, "LilacSlime"), 0.1f);
  EXPECT_EQ(Dent(pressed, "MintSlime"), 0.0f);
  EXPECT_EQ(Squish(pressed)["clip"], "squish_loop");
  EXPECT_TRUE(Squish(pressed)["playing"]);
  EXPECT_TRUE(Squish(pressed)["loop"]);
  EXPECT_FALSE(Squish(pressed)["muted"]);

  EXPECT_TRUE(Squish(released)["paused"]);
  EXPECT_GT(Dent(released, "LilacSlime"), 0.01f);  // still springing back
  EXPECT_LT(Dent(dump, "LilacSlime"), 0.005f);
  EXPECT_EQ(CountSounds(dump, "squish_loop"), 1u);
  EXPECT_TRUE(dump["haptics"].empty());  // the toy asks for none
  EXPECT_TRUE(dump["ads"]["banner"]["visible"]);
}

TEST_F(SlimeScenarioTest, MouseLikePointerPressesAndDragsTheDent) {
  Script("down 0.40 0.53\nwait 0.3\nsnapshot first\nmove 0.55 0.49\nwait 0.3\nsnapshot moved\nup\nframes 1\n");
  const ordered_json dump = Dump();
  const ordered_json& first = Snapshot(dump, "first");
  const ordered_json& moved = Snapshot(dump, "moved");
  EXPECT_GT(Dent(first, "LilacSlime"), 0.1f);
  EXPECT_GT(Dent(moved, "LilacSlime"), 0.1f);
  EXPECT_NE(Object(first, "LilacSlime")["mesh"]["hash"], Object(moved, "LilacSlime")["mesh"]["hash"]);
  EXPECT_TRUE(Squish(dump)["paused"]);
}

TEST_F(SlimeScenarioTest, TwoFingersOnTwoBlobsDentBoth) {
  Script(Finger(0, "began", kLilac) + "touchdrag 1 0.28 0.3 0.34 0.31 0.5\nwait 0.5\n");
  const ordered_json dump = Dump();
  EXPECT_GT(Dent(dump, "LilacSlime"), 0.1f);
  EXPECT_GT(Dent(dump, "MintSlime"), 0.05f);
  EXPECT_EQ(Dent(dump, "PeachSlime"), 0.0f);
  EXPECT_EQ(CountSounds(dump, "squish_loop"), 1u);  // one loop for all the squeezing
}

TEST_F(SlimeScenarioTest, TwoFingersOnOneSpotPressHarderThanOne) {
  Script(Finger(0, "began", kLilac) + "wait 0.3\n");
  const float oneFinger = Dent(Dump(), "LilacSlime");
  OpenSlime();
  Script(Finger(0, "began", kLilac) + Finger(1, "began", kLilac) + "wait 0.3\n");
  EXPECT_GT(Dent(Dump(), "LilacSlime"), oneFinger * 1.2f);
}

// At 9:16 and at 3:4, every blob shows whole between the overlay's buttons and the swatches.
TEST_F(SlimeScenarioTest, TheBlobsStayClearOfTheWidgets) {
  for (const ivec2 size : {ivec2(720, 1280), ivec2(720, 960)}) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    Screen::SetResolution(size.x, size.y, true);
    Script("frames 1\n");
    const Rect open = test::OpenArea({"btn_Speckle", "btn_Glitter", "btn_Clear", "Chosen"});
    for (MeshRenderer* blob : FindObjectsOfType<MeshRenderer>()) {
      if (!blob->gameObject().GetComponent<DeformerMesh>()) continue;
      EXPECT_TRUE(test::Inside(test::OnScreen(*Camera::Main(), *blob), open)) << blob->gameObject().name;
    }
  }
}

TEST_F(SlimeScenarioTest, FingersOnTheMatNeitherDentNorPlay) {
  Script(Finger(0, "began", kMat) + "wait 0.3\n");
  const ordered_json dump = Dump();
  EXPECT_EQ(Dent(dump, "LilacSlime"), 0.0f);
  EXPECT_EQ(CountSounds(dump, "squish_loop"), 0u);
}

// One finger on a blob and one off the mat, in either order: the loop starts once and plays on
// without a stutter; pressed again after a lift, it goes on from where it paused.
TEST_F(SlimeScenarioTest, AFingerOffTheMatNeverStuttersTheLoopOfAnotherOnABlob) {
  RaycastHit hit;
  ASSERT_FALSE(Physics::Raycast(Camera::Main()->ScreenPointToRay({kSky.x * 720, (1 - kSky.y) * 1280, 0}), hit));
  for (const bool blobFirst : {true, false}) {
    SCOPED_TRACE(blobFirst ? "press, then miss" : "miss, then press");
    OpenSlime();
    const Spot first = blobFirst ? kLilac : kSky, second = blobFirst ? kSky : kLilac;
    Script(Finger(0, "began", first) + Finger(1, "began", second) + "wait 0.3\n");
    ordered_json dump = Dump();
    EXPECT_GT(Dent(dump, "LilacSlime"), 0.05f);
    EXPECT_TRUE(Squish(dump)["playing"]);
    EXPECT_EQ(CountSounds(dump, "squish_loop"), 1u) << "started once, not again on every frame";
    Script(Finger(0, "ended", first) + Finger(1, "ended", second) + "frames 2\n");
    EXPECT_TRUE(Squish(Dump())["paused"]);
    Script(Finger(0, "began", kLilac) + "frames 2\n");
    dump = Dump();
    EXPECT_TRUE(Squish(dump)["playing"]);
    EXPECT_EQ(CountSounds(dump, "squish_loop"), 1u) << "resumed, not started over";
  }
}

TEST_F(SlimeScenarioTest, SoundSwitchMutesThePlayingLoopAndUnmutesItWithoutRestart) {
  const std::string tapSound = Finger(1, "began", kSoundButton) + "frames 1\n" + Finger(1, "ended", kSoundButton);
  Script(Finger(0, "began", kLilac) + "wait 0.3\n" + tapSound + "frames 1\nsnapshot off\n" + tapSound +
         "frames 1\n");
  const ordered_json dump = Dump();
  EXPECT_TRUE(Squish(Snapshot(dump, "off"))["playing"]);
  EXPECT_TRUE(Squish(Snapshot(dump, "off"))["muted"]);
  EXPECT_TRUE(Squish(dump)["playing"]);
  EXPECT_FALSE(Squish(dump)["muted"]);
  EXPECT_EQ(CountSounds(dump, "squish_loop"), 1u);
}

TEST_F(SlimeScenarioTest, WithSoundOffTheLoopStillRunsMuted) {
  GameSettingMgr::Instance()->SetIsSoundOn(false);
  Script(Finger(0, "began", kLilac) + "wait 0.3\n");
  const ordered_json dump = Dump();
  EXPECT_GT(Dent(dump, "LilacSlime"), 0.1f);
  ASSERT_EQ(CountSounds(dump, "squish_loop"), 1u);
  EXPECT_TRUE(Squish(dump)["muted"]);
  for (const auto& sound : dump["sounds"])
    EXPECT_TRUE(sound["clip"] != "squish_loop" || sound["muted"]) << sound.dump();
}

// A panel laid over the big blob: touches on it never reach the blob behind it.
TEST_F(SlimeScenarioTest, FingersOverWidgetsAreIgnoredEvenWithABlobBehind) {
  Canvas* canvas = CreateCanvas("TestCanvas", 5);
  MakePanel("Cover", canvas->transform(), {{kLilac.x, 1 - kLilac.y}, {0.5f, 0.5f}, {0, 0}, {160, 160}},
            Color(1, 1, 1, 0.5f));
  Script(Finger(0, "began", kMint) + Finger(1, "began", kLilac) + "wait 0.3\nsnapshot secondCovered\n" +
         Finger(0, "ended", kMint) + Finger(1, "ended", kLilac) + "wait 3\n" + Finger(0, "began", kLilac) +
         Finger(1, "began", kMint) + "wait 0.3\n");
  const ordered_json dump = Dump();
  const ordered_json& secondCovered = Snapshot(dump, "secondCovered");
  EXPECT_GT(Dent(secondCovered, "MintSlime"), 0.05f);
  EXPECT_EQ(Dent(secondCovered, "LilacSlime"), 0.0f);
  // The primary finger on a widget holds back every finger.
  EXPECT_LT(Dent(dump, "MintSlime"), 0.005f);
  EXPECT_EQ(Dent(dump, "LilacSlime"), 0.0f);
}

TEST_F(SlimeScenarioTest, SwatchesChangeTheTextureOfEverySlimeAndShowWhichIsChosen) {
  const auto chosen = [](const ordered_json& dump) {
    std::string names;
    for (const char* ring : {"Chosen", "Chosen[1]", "Chosen[2]"})
      names += Object(dump, std::string("SlimeCanvas/TexturePicker/") + ring)["active"] ? ring : "-";
    return names;
  };
  EXPECT_EQ(chosen(Dump()), "Chosen--") << "the texture the slime starts with";
  Script("click btn_Glitter\nframes 1\nsnapshot glitter\n" + Finger(0, "began", kGlitterSwatch) + "wait 0.2\n" +
         Finger(0, "ended", kGlitterSwatch) + "click btn_Clear\nframes 1\n");
  const ordered_json dump = Dump();
  for (const char* blob : {"LilacSlime", "MintSlime", "PeachSlime"}) {
    SCOPED_TRACE(blob);
    EXPECT_EQ(Object(Snapshot(dump, "glitter"), blob)["material"]["texture"], "slime_glitter");
    EXPECT_EQ(Object(dump, blob)["material"]["texture"], "slime_clear");
    EXPECT_EQ(Dent(dump, blob), 0.0f);
  }
  EXPECT_EQ(chosen(Snapshot(dump, "glitter")), "-Chosen[1]-");
  EXPECT_EQ(chosen(dump), "--Chosen[2]");
}

// What the eye takes from a small swatch: its colour, and its grain (how far pixels stand out
// from their neighbourhood) in lightness and in hue.
struct Look {
  vec3 colour{0};
  float grain = 0, colourfulGrain = 0;
};
Look LookOf(const Image& picture) {
  const auto at = [&](int x, int y) { return vec3(picture.GetPixel(x, y)); };
  const float radius = picture.width * 0.5f;
  Look look;
  int pixels = 0;
  for (int y = 2; y < picture.height - 2; ++y)
    for (int x = 2; x < picture.width - 2; ++x) {
      if (glm::length(vec2(x + 0.5f, y + 0.5f) - vec2(radius)) > radius * 0.8f) continue;
      vec3 around(0);
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) around += at(x + dx, y + dy) / 25.0f;
      const vec3 standsOut = at(x, y) - around;
      const float lightness = (standsOut.r + standsOut.g + standsOut.b) / 3;
      look.colour += at(x, y);
      look.grain += lightness * lightness;
      look.colourfulGrain += glm::dot(standsOut - vec3(lightness), standsOut - vec3(lightness));
      ++pixels;
    }
  look.colour /= float(pixels);
  look.grain = std::sqrt(look.grain / pixels);
  look.colourfulGrain = std::sqrt(look.colourfulGrain / pixels);
  return look;
}

// Each swatch pictures its own texture: any two differ clearly to the eye, in colour or in grain.
TEST_F(SlimeScenarioTest, TheSwatchesLookApart) {
  std::vector<Look> looks;
  for (UiImage* image : FindObjectsOfType<UiImage>())
    if (image->gameObject().name == "swatch") looks.push_back(LookOf(image->sprite->GetImage()));
  ASSERT_EQ(looks.size(), 3u);
  for (size_t a = 0; a < looks.size(); ++a)
    for (size_t b = a + 1; b < looks.size(); ++b) {
      const Look &one = looks[a], &other = looks[b];
      const float apart = glm::distance(one.colour, other.colour) + std::fabs(one.grain - other.grain) +
                          std::fabs(one.colourfulGrain - other.colourfulGrain);
      EXPECT_GT(apart, 0.09f) << "swatches " << a << " and " << b << " look alike";
    }
}

TEST_F(SlimeMenuTest, OpensFromTheHomeMenu) {
  BootShell({Game_20Toy()});
  // The home menu shows an interstitial before the toy opens; closing it goes on to the toy.
  Script("waitscene 1\nwait 5\nclick Game_20\nwait 1\nclick btn_Close\nwaitscene Game_20\n" +
         Finger(0, "began", kLilac) + "wait 0.3\n");
  const ordered_json dump = Dump();
  EXPECT_EQ(dump["scene"]["name"], "Game_20");
  EXPECT_TRUE(dump["timeouts"].empty());
  EXPECT_GT(Dent(dump, "LilacSlime"), 0.1f);
}

}  // namespace
}  // namespace vindra
