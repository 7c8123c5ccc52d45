// Flat balloon pictures for the balloon toys: soft, shaded pastel balloons in several colours and
// patterns, and the draw of a random one.
#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/Texture.h"
#include "engine/procedural/ImageCache.h"
#include "engine/procedural/ImageDraw.h"

namespace vindra {

class SpriteRenderer;

// Where the parts lie in a picture, as fractions of its width and height from the bottom left.
struct BalloonLayout {
  vec2 size{256, 320};  // pixels
  vec2 bodyCentre{0.5f, 0.6f};
  vec2 bodyRadii{0.42f, 0.36f};
  vec2 knot{0.5f, 0.2f};  // the bottom of the knot, where a string or a nozzle holds it
};
inline constexpr BalloonLayout kBalloonLayout{};

struct BalloonPicture {
  std::shared_ptr<Texture> picture;
  Color color;  // the rubber's colour, for what flies off when it pops
};

// Every colour once plain and once patterned; with `strings`, each hangs on a curly string. Each
// is painted once a run, taken from ProceduralImages; give BalloonPictureDraws to the toy's entry
// so that they are painted in the background at start.
std::vector<BalloonPicture> MakeBalloonPictures(bool strings);
std::vector<ImageCache::NamedDraw> BalloonPictureDraws(bool strings);
std::vector<std::shared_ptr<Texture>> PicturesOf(const std::vector<BalloonPicture>& balloons);

// The rubber colour given with `picture` (colors[i] belongs to pictures[i]); white when not found.
Color RubberColorOf(const std::shared_ptr<Texture>& picture, const std::vector<std::shared_ptr<Texture>>& pictures,
                    const std::vector<Color>& colors);

// Shows a picture drawn uniformly at random from `pictures`; an empty list leaves the renderer as
// it was rather than reading past the end.
void ShowRandomPicture(SpriteRenderer& renderer, const std::vector<std::shared_ptr<Texture>>& pictures);

// A balloon's silhouette for an icon: round, a little longer below `centre`, with its knot.
void FillBalloonSilhouette(Image& icon, vec2 centre, float radius, const Paint& paint = {});

}  // namespace vindra
