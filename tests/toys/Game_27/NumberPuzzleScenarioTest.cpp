// The number puzzle played like a finger: labels "1" to "15" each once, in a new order at the next
// opening; a held tile sliding at one speed the way the finger moves, still when the finger is;
// the tray's walls stopping it; and knocks that click above 5 only.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Collision.h"
#include "support/ToyScenario.h"
#include "toys/Game_27/BlockPuzzle.h"
#include "toys/Game_27/Game_27.h"

namespace vindra {
namespace {

using nlohmann::ordered_json;

constexpr int kTiles = 15;

std::string TilePath(int i) { return "NumberPuzzle/Tiles/Tile_" + std::to_string(i + 1); }

class NumberPuzzleScenario : public test::ToyScenario {
 protected:
  void SetUp() override {
    ToyScenario::SetUp();
    ASSERT_TRUE(Open(Game_27Toy()));
    Script("wait 0.5");
  }
  static std::vector<std::string> Labels(const ordered_json& dump) {
    std::vector<std::string> labels;
    for (int i = 0; i < kTiles; ++i)
      labels.push_back(Fields(dump, TilePath(i) + "/Label", "TextMesh")["text"].get<std::string>());
    return labels;
  }
  static vec3 Velocity(const ordered_json& dump, int i) {
    const ordered_json& v = Object(dump, TilePath(i))["body"]["velocity"];
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
  }
  static vec3 Position(const ordered_json& dump, int i) {
    const ordered_json& p = Object(dump, TilePath(i))["position"];
    return {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
  }
  // Where the tile's top face shows, pixels (y up), and as a script point moved by whole pixels.
  vec2 TopOnScreen(int i) {
    return vec2(Camera::Main()->WorldToScreenPoint(Live(TilePath(i)).transform().Position() + vec3(0, 0.17f, 0)));
  }
  std::string OnTile(int i, vec2 pixels = vec2(0)) { return ScriptPoint(TopOnScreen(i) + pixels); }
  // Going home or opening a toy may show an interstitial first.
  void CloseInterstitial() {
    if (Object(Dump(), "BootMgr/AdCanvas/AdInterstitial")["active"] == true) Script("click btn_Close\nframes 1");
  }
};

TEST_F(NumberPuzzleScenario, EveryOpeningLabelsTheTilesOneToFifteenEachOnceInANewOrder) {
  const std::set<std::string> all{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"};
  const std::vector<std::string> first = Labels(Dump());
  EXPECT_EQ(std::set<std::string>(first.begin(), first.end()), all);
  EXPECT_TRUE(Fields(Dump(), "NumberPuzzle", "NumberPuzzle")["lstNumber"].empty());

  Script("click btn_Home\nframes 2");
  CloseInterstitial();
  Script("waitscene Home 5\nwait 1\nclick Game_27\nframes 2");
  CloseInterstitial();
  Script("waitscene Game_27 5\nwait 0.5");
  const ordered_json again = Dump();
  ASSERT_TRUE(again["timeouts"].empty());
  const std::vector<std::string> second = Labels(again);
  EXPECT_EQ(std::set<std::string>(second.begin(), second.end()), all);
  EXPECT_NE(second, first);
}

// Screen x drives world x and screen y world z; the speed is the puzzle's whatever the finger's.
TEST_F(NumberPuzzleScenario, AHeldTileTakesTheFingersDirectionAtOneSpeedAndAStillFingerHoldsIt) {
  struct Move {
    vec2 pixels;
    vec3 velocity;
  };
  const float diagonal = 1.5f / std::sqrt(2.0f);
  const Move moves[] = {{{4, 0}, {1.5f, 0, 0}},
                        {{60, 0}, {1.5f, 0, 0}},
                        {{-8, 8}, {-diagonal, 0, diagonal}},
                        {{0, -3}, {0, 0, -1.5f}},
                        {{0, 0}, {0, 0, 0}}};
  const int tile = 5;  // in the middle of the tray, room to go every way
  vec2 finger = TopOnScreen(tile);
  Script("down " + ScriptPoint(finger) + "\nframes 2");
  for (const Move& move : moves) {
    finger += move.pixels;
    Script("move " + ScriptPoint(finger) + "\nframes 1");
    EXPECT_NEAR(glm::distance(Velocity(Dump(), tile), move.velocity), 0, 1e-3f) << move.pixels.x << ", " << move.pixels.y;
  }
}

TEST_F(NumberPuzzleScenario, TheWallAndTheTilesStopAPushedTileAndALetGoOneSlowsToRest) {
  const int tile = 6, neighbour = 7;  // the second row's third and fourth tiles, the wall beyond
  const vec3 start = Position(Dump(), tile);
  Script("drag " + OnTile(tile) + " " + OnTile(tile, {260, 0}) + " 3\nframes 1");
  ordered_json dump = Dump();
  const float innerWall = 2.03f, halfTile = 0.47f;
  EXPECT_NEAR(Position(dump, neighbour).x, innerWall - halfTile, 0.02f) << "pushed against the wall, not through it";
  EXPECT_NEAR(Position(dump, tile).x, innerWall - 3 * halfTile, 0.02f) << "stopped by its neighbour";
  EXPECT_NEAR(Position(dump, tile).y, start.y, 1e-4f);
  EXPECT_NEAR(Position(dump, tile).z, start.z, 0.05f);
  EXPECT_EQ(Object(dump, TilePath(tile))["rotation"], ordered_json::array({0.0f, 0.0f, 0.0f}));

  const int other = 14;  // the last tile: a short sweep right into the free cell, then let go
  const vec3 before = Position(dump, other);
  Script("drag " + OnTile(other) + " " + OnTile(other, {30, 0}) + " 0.2\nframes 1");
  const float heldTo = Position(Dump(), other).x;
  Script("wait 2");
  dump = Dump();
  EXPECT_LT(glm::length(Velocity(dump, other)), 1e-3f) << "slowed to rest";
  EXPECT_GT(heldTo, before.x + 0.2f);
  EXPECT_GT(Position(dump, other).x, heldTo + 0.1f) << "it slid on after the finger let go";
}

TEST_F(NumberPuzzleScenario, AKnockClicksOnlyAboveFiveAndOnlyWithSoundOn) {
  auto& tile = *Live(TilePath(3)).GetComponent<BlockPuzzle>();
  const auto knock = [&](vec3 relative) {
    Collision collision;
    collision.relativeVelocity = relative;
    tile.OnCollisionEnter(collision);
    Script("frames 1");
    return CountSounds(Dump(), "tile_knock");
  };
  EXPECT_EQ(knock({5, 0, 0}), 0u);
  EXPECT_EQ(knock({0, 3, 4}), 0u);
  EXPECT_EQ(knock({5.01f, 0, 0}), 1u);
  EXPECT_EQ(Fields(Dump(), TilePath(3), "BlockPuzzle")["numberPuzzle"], "NumberPuzzle") << "found on the root";
  Script("click btn_Sound\nframes 1");
  EXPECT_EQ(knock({0, 0, -8}), 1u);
}

}  // namespace
}  // namespace vindra
