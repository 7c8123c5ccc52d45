// The card's faces, back and shape.
#include "toys/Game_38/CardPictures.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/procedural/Extrusion.h"
#include "engine/procedural/ImageCache.h"
#include "engine/procedural/ImageDraw.h"
#include "engine/procedural/Outlines2D.h"

namespace vindra::game38 {

namespace {

// Paints the pictures the cards are drawn with and shapes the card that carries them. Back fills
// the left half of each picture, then Ground and the face's sign function fill the right half.
// MakeCardMesh maps the card's two sides onto those halves, so the painted layout and the texture
// coordinates must change together. Textures are fetched from the image cache by name, and
// CardPictureDraws must list the same names with the same painters.
constexpr int kHalfWidth = 160, kHeight = 216;
constexpr vec2 kMiddle{kHalfWidth / 2.0f, kHeight / 2.0f};
constexpr float kRim = 8, kCorner = 18;
constexpr Color kBack = Hex(0x9f8ae0);

Color Faded(Color c, float alpha) {
  c.a = alpha;
  return c;
}

// The white rim and the ground inside it, with a soft light along its top.
void Ground(Image& image, float left, Color ground) {
  FillRoundedRect(image, {left + kRim, kRim}, {left + kHalfWidth - kRim, kHeight - kRim}, kCorner - kRim / 2, {ground});
  FillRoundedRect(image, {left + kRim + 8, kHeight * 0.56f}, {left + kHalfWidth - kRim - 8, kHeight - kRim - 8}, 12,
                  {Faded(Colors::white, 0.12f)});
}

void Heart(Image& image, vec2 at, Color) {
  FillPolygon(image, PlacedOutline(HeartOutline(92), at + vec2(0, -4)), {Colors::white}, 3);
}

void Star(Image& image, vec2 at, Color) {
  FillPolygon(image, PlacedOutline(StarOutline(5, 52, 24), at), {Colors::white}, 4);
}

void Moon(Image& image, vec2 at, Color ground) {
  FillCircle(image, at, 42, {Colors::white});
  // A second disc in the ground's colour bites the crescent out of the first, which is why a sign
  // is handed the ground. Its centre lies about 24 off, leaving about 30 at the thickest point.
  FillCircle(image, at + vec2(20, 14), 36, {ground});
  FillCircle(image, at + vec2(30, -30), 5, {Faded(Colors::white, 0.9f)});
}

void Flower(Image& image, vec2 at, Color) {
  for (int petal = 0; petal < 6; ++petal) {
    const float a = std::numbers::pi_v<float> / 3 * static_cast<float>(petal) + 0.3f;
    // Neighbouring petals stand 27 apart with a radius of 19, so they overlap; the gap left in the
    // middle reaches about 10 out and is hidden by the centre disc of 14.
    FillCircle(image, at + 27.0f * vec2(std::cos(a), std::sin(a)), 19, {Colors::white});
  }
  FillCircle(image, at, 14, {Hex(0xffe59a)});
}

void Drop(Image& image, vec2 at, Color ground) {
  constexpr float kRadius = 34;
  const vec2 centre = at + vec2(0, -16);
  FillPolygon(image, PlacedOutline(TeardropOutline(kRadius, 74), centre), {Colors::white}, 1);
  DrawArc(image, centre, kRadius - 12, 200, 250, 6, {Faded(ground, 0.55f)});
}

void Leaf(Image& image, vec2 at, Color ground) {
  constexpr float kLength = 56, kWidth = 27;
  std::vector<vec2> lens;
  constexpr int kSteps = 48;
  for (int i = 0; i < kSteps; ++i) {
    const float t = 2 * std::numbers::pi_v<float> * i / kSteps;
    const float s = std::sin(t);
    // The power below one fattens the ellipse: at a sine of 0.5 the half width is about 16 instead
    // of 13.5. The sign is put back afterwards, since a negative base with a fractional exponent
    // gives NaN.
    lens.push_back({kLength * std::cos(t), kWidth * std::copysign(std::pow(std::abs(s), 0.75f), s)});
  }
  FillPolygon(image, PlacedOutline(lens, at, 50), {Colors::white}, 1);
  const std::vector<vec2> vein = PlacedOutline({{-kLength * 0.75f, 0}, {kLength * 0.7f, 0}}, at, 50);
  DrawPolyline(image, vein, 5, {Faded(ground, 0.6f)});
  DrawLine(image, vein.front(), vein.front() + vec2(-10, -16), 6, {Colors::white});
}

// A lattice of soft diamonds within the rim, and a round seal in the middle.
void Back(Image& image) {
  Ground(image, 0, kBack);
  for (int row = 0; row < 9; ++row)
    for (int column = 0; column < 6; ++column) {
      const vec2 at(kRim + 14 + 24.0f * column + (row % 2) * 12.0f, kRim + 10 + 24.0f * row);
      // Odd rows are shifted by half a step, so their sixth diamond would sit at 154, past the
      // limit of 144; even rows end at 142 and keep all six.
      if (at.x > kHalfWidth - kRim - 8) continue;
      FillPolygon(image, PlacedOutline(RegularPolygonOutline(4, 5), at), {Faded(Colors::white, 0.28f)}, 1);
    }
  FillCircle(image, kMiddle, 34, {kBack});
  DrawArc(image, kMiddle, 30, 0, 360, 5, {Faded(Colors::white, 0.85f)});
  FillPolygon(image, PlacedOutline(StarOutline(4, 18, 6), kMiddle), {Colors::white}, 1);
}

struct Face {
  const char* name;
  Color ground;
  void (*sign)(Image&, vec2, Color);
};

// The order is the pair order. A missing entry would still compile and leave a null sign for
// PaintCard to call.
constexpr Face kFaces[kCardFaces] = {
    {"Heart", Hex(0xf6a3bd), Heart},   {"Star", Hex(0xf4c66c), Star}, {"Moon", Hex(0x94b2ea), Moon},
    {"Flower", Hex(0x8ed3b2), Flower}, {"Drop", Hex(0x7fcbe0), Drop}, {"Leaf", Hex(0xaed483), Leaf},
};

Image PaintCard(const Face& face) {
  Image picture(2 * kHalfWidth, kHeight, Colors::white);
  Back(picture);
  Ground(picture, kHalfWidth, face.ground);
  face.sign(picture, kMiddle + vec2(kHalfWidth, 0), face.ground);
  return picture;
}

Image PaintShadow() {
  constexpr int kWidth = 96, kTall = 124, kRings = 10;
  Image shadow(kWidth, kTall, Colors::clear);
  for (int ring = 0; ring < kRings; ++ring) {
    // Each layer lies 1.6 further in than the last, from 2 to 16.4, so the faint fills pile up
    // towards the middle and the edge fades out.
    const vec2 inset(2.0f + 1.6f * ring);
    FillRoundedRect(shadow, inset, vec2(kWidth, kTall) - inset, 12, {Color(0.32f, 0.26f, 0.5f, 0.07f)});
  }
  return shadow;
}

constexpr const char* kShadowName = "Card shadow";

std::string CardName(const Face& face) { return std::string("Card ").append(face.name); }

std::shared_ptr<Texture> FromCache(const std::string& name, const ImageCache::Draw& draw) {
  return Texture::Make(*ProceduralImages::Get(name, draw), name, {true, true, false});
}

}  // namespace

std::vector<std::shared_ptr<Texture>> MakeCardPictures() {
  std::vector<std::shared_ptr<Texture>> pictures;
  for (const Face& face : kFaces) pictures.push_back(FromCache(CardName(face), [&face] { return PaintCard(face); }));
  return pictures;
}

std::shared_ptr<Texture> MakeCardShadow() { return FromCache(kShadowName, PaintShadow); }

std::vector<ImageCache::NamedDraw> CardPictureDraws() {
  std::vector<ImageCache::NamedDraw> draws;
  // Capturing by reference holds after the return because the faces are static constants.
  for (const Face& face : kFaces) draws.emplace_back(CardName(face), [&face] { return PaintCard(face); });
  draws.emplace_back(kShadowName, PaintShadow);
  return draws;
}

MeshData MakeCardMesh() {
  constexpr float kThickness = 0.07f;
  MeshData card = MakeExtrusion({RoundedRectOutline(kCardSize, 0.16f), kThickness, 0.025f, 2, 40});
  // The back seen from −z on the left half, the face seen from +z on the right, the rim white.
  for (size_t i = 0; i < card.vertices.size(); ++i) {
    const float facing = card.normals[i].z;
    vec2& uv = card.uv[i];
    // A u of 0.5 becomes 0.25 on the back and 0.75 on the face. Vertices whose normals lie between
    // the thresholds share one point in the first pixel column, inside the white rim.
    uv = facing < -0.9f ? vec2(uv.x * 0.5f, uv.y) : facing > 0.9f ? vec2(0.5f + uv.x * 0.5f, uv.y) : vec2(0.002f, 0.5f);
  }
  return card;
}

}  // namespace vindra::game38
