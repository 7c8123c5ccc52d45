// The cards' pictures: six faces, each a white sign on a pastel ground, and the one back they
// share. A card is drawn with one picture of two halves, the back on the left and its face on
// the right, so that it needs a single texture.
#pragma once

#include <memory>
#include <vector>

#include "engine/geometry/MeshData.h"
#include "engine/graphics/Texture.h"
#include "engine/procedural/ImageCache.h"

namespace vindra::game38 {

inline constexpr int kCardFaces = 6;
inline constexpr vec2 kCardSize{1.6f, 2.16f};

// One picture per face, in pair order: a heart, a star, a moon, a flower, a drop and a leaf.
std::vector<std::shared_ptr<Texture>> MakeCardPictures();
// A thin card with rounded corners, its back (the −z side) on the left half of its picture, its
// face (+z) on the right half and the white rim around both.
MeshData MakeCardMesh();
// The soft shadow a card casts on the board behind it, a little larger than the card.
std::shared_ptr<Texture> MakeCardShadow();
// The faces and the shadow, for the app's start-up warm-up of pictures.
std::vector<ImageCache::NamedDraw> CardPictureDraws();

}  // namespace vindra::game38
