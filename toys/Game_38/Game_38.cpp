// The toy's build-list entry and its home-menu icon: two cards fanned, the front one showing a heart.
#include "toys/Game_38/Game_38.h"

#include "engine/procedural/ImageDraw.h"
#include "engine/procedural/Outlines2D.h"
#include "toys/Game_38/CardPictures.h"
#include "toys/Game_38/scene.h"
#include "ui/UIMain.h"

namespace vindra {

namespace {

Image DrawCardIcon(int size) {
  Image icon(size, size, Colors::clear);
  const float u = size / 160.0f;  // drawn on a 160-unit grid
  const Paint white{Colors::white};
  const Paint erase{Colors::white, PaintMode::Erase};
  const std::vector<vec2> card = RoundedRectOutline({62, 86}, 10);
  FillPolygon(icon, PlacedOutline(card, vec2(60, 84) * u, 14, u), white);  // the card behind, its back up
  FillPolygon(icon, PlacedOutline(RoundedRectOutline({46, 70}, 5), vec2(60, 84) * u, 14, u), erase);
  FillPolygon(icon, PlacedOutline(RoundedRectOutline({34, 58}, 3), vec2(60, 84) * u, 14, u), white);
  FillPolygon(icon, PlacedOutline(card, vec2(98, 76) * u, -10, u * 1.12f), erase);  // a gap around the front card
  FillPolygon(icon, PlacedOutline(card, vec2(98, 76) * u, -10, u), white);
  FillPolygon(icon, PlacedOutline(HeartOutline(34), vec2(98, 74) * u, -10, u), erase);
  return icon;
}

}  // namespace

ToyEntry Game_38Toy() {
  return {
      {"Game_38", UIMain::ReturnName(35), Hex(0xc9b8f2), DrawCardIcon}, BuildCardScene, {}, game38::CardPictureDraws()};
}

}  // namespace vindra
