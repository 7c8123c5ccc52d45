// The labels' draw: fifteen labels for at most fifteen tiles; any tile past them stays blank and
// the shortfall is told once, and a tile without a text takes its label all the same.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/ui/TextMesh.h"
#include "support/EngineFixture.h"
#include "toys/Game_27/NumberPuzzle.h"

namespace vindra::test {
namespace {

using LabelDrawTest = EngineFixture;

TEST_F(LabelDrawTest, SixteenTilesGetFifteenLabelsAndTheLastStaysBlank) {
  GameObject* root = GameObject::Create("NumberPuzzle");
  GameObject* tiles = GameObject::Create("Tiles", &root->transform());
  std::vector<TextMesh*> texts;
  for (int i = 0; i < 16; ++i) {
    GameObject* tile = GameObject::Create("Tile_" + std::to_string(i + 1), &tiles->transform());
    // The label sits a level down, under the tile's top face.
    GameObject* face = GameObject::Create("Face", &tile->transform());
    texts.push_back(GameObject::Create("Label", &face->transform())->AddComponent<TextMesh>());
  }
  root->AddComponent<NumberPuzzle>()->numberPuzzles = &tiles->transform();
  Frames(1);
  std::set<std::string> given;
  for (int i = 0; i < 15; ++i) given.insert(texts[static_cast<size_t>(i)]->text);
  EXPECT_EQ(given.size(), 15u);
  EXPECT_FALSE(given.count(""));
  EXPECT_EQ(texts[15]->text, "");
  EXPECT_TRUE(Logged("no label is left for 'Tile_16'"));
}

}  // namespace
}  // namespace vindra::test
