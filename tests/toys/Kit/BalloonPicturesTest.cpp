// The balloon pictures: every colour plain and patterned, the rubber opaque and the corners clear,
// and the draw of a random one.
#include <gtest/gtest.h>

#include <set>

#include "engine/graphics/SpriteRenderer.h"
#include "support/EngineFixture.h"
#include "toys/Kit/BalloonPictures.h"

namespace vindra {
namespace {

// Samples the painted balloons pixel by pixel, then checks the cache behind them and the random
// draw. Both sets, with strings and without, go through the same checks, and the names are
// collected in a set so that a duplicate shows up as a smaller count. The cache test compares the
// number of paintings before and after a set is made from warmed entries. The last test shows
// pictures on a sprite renderer and looks at which ones came up.
TEST(BalloonPictures, EachIsNamedOnceWithAnOpaqueBodyClearCornersAndAStringOnlyWhenAsked) {
  for (const bool strings : {true, false}) {
    const std::vector<BalloonPicture> pictures = MakeBalloonPictures(strings);
    EXPECT_EQ(pictures.size(), 12u);
    std::set<std::string> names;
    for (const BalloonPicture& balloon : pictures) {
      const Image& image = balloon.picture->GetImage();
      names.insert(balloon.picture->name);
      // The layout gives points as fractions of the size, so the product is in pixels.
      const vec2 body = kBalloonLayout.bodyCentre * kBalloonLayout.size;
      EXPECT_EQ(image.GetPixel(static_cast<int>(body.x), static_cast<int>(body.y)).a, 1) << balloon.picture->name;
      EXPECT_EQ(image.GetPixel(2, image.height - 3).a, 0);
      // Rows count upwards, so subtracting moves below the knot; the whole row is scanned, and ink
      // in a single column is enough.
      const int belowKnot = static_cast<int>(kBalloonLayout.knot.y * kBalloonLayout.size.y) - 30;
      bool inked = false;
      for (int x = 0; x < image.width; ++x) inked = inked || image.GetPixel(x, belowKnot).a > 0;
      EXPECT_EQ(inked, strings) << "the string hangs below the knot";
    }
    EXPECT_EQ(names.size(), pictures.size());
  }
}

// What the entry warms at start is what the scene takes: nothing is painted again on opening.
TEST(BalloonPictures, WarmedDrawsAreTheOnesTheSceneTakes) {
  for (const bool strings : {true, false}) {
    const std::vector<ImageCache::NamedDraw> draws = BalloonPictureDraws(strings);
    EXPECT_EQ(draws.size(), 12u);
    for (const auto& [name, draw] : draws) ProceduralImages::Get(name, draw);
    // Read only after the warming loop, so its own paintings are not counted; a draw asked for
    // under a different name would now raise the count.
    const size_t painted = ProceduralImages::Cache().DrawnCount();
    MakeBalloonPictures(strings);
    EXPECT_EQ(ProceduralImages::Cache().DrawnCount(), painted) << (strings ? "on strings" : "plain");
  }
}

class RandomPicture : public test::EngineFixture {};

TEST_F(RandomPicture, ComesFromTheListAndAnEmptyListChangesNothing) {
  const std::vector<std::shared_ptr<Texture>> pictures = PicturesOf(MakeBalloonPictures(true));
  auto* renderer = GameObject::Create("Balloon")->AddComponent<SpriteRenderer>();
  std::set<Texture*> drawn;
  // If the twelve pictures are equally likely, a given one is missed with a chance of (11/12)^200,
  // about 3 in 100 million, so the count below is stable.
  for (int draw = 0; draw < 200; ++draw) {
    ShowRandomPicture(*renderer, pictures);
    drawn.insert(renderer->sprite.get());
  }
  EXPECT_EQ(drawn.size(), pictures.size()) << "every picture comes up";
  const std::shared_ptr<Texture> kept = renderer->sprite;
  ShowRandomPicture(*renderer, {});
  EXPECT_EQ(renderer->sprite, kept);
  EXPECT_EQ(RubberColorOf(kept, pictures, {}), Colors::white) << "no colour given: white";
}

}  // namespace
}  // namespace vindra
