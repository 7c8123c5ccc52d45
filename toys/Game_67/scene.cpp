// Builds the colour row: a soft card in the middle of the screen holding eight rounded tiles in one
// row and, under them, the strip of their shades from strongest to weakest; the count of solved
// rows in a pill at the top.
#include "toys/Game_67/scene.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipCache.h"
#include "engine/core/GameObject.h"
#include "engine/procedural/ImageDraw.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GradientImage.h"
#include "engine/ui/StackLayoutGroup.h"
#include "engine/ui/UiSprites.h"
#include "engine/ui/WidgetKit.h"
#include "toys/Game_67/ColorController.h"
#include "toys/Game_67/ColorItem.h"
#include "toys/Kit/ToyScene.h"
#include "toys/Kit/ToyTrays.h"

namespace vindra {

namespace {

constexpr int kShadeTiles = 8;
constexpr vec2 kShadeTileSize{68, 176};
constexpr float kShadeTileGap = 9;
constexpr float kShadeRowY = 60;  // above the middle of the screen, canvas units
// The strip's centre, 46 units below the tiles' lower edge: 60 - 88 - 46 = -74. It is derived from
// the row's height on the screen, so moving the row takes the strip and the card along.
constexpr float kShadeStripY = kShadeRowY - kShadeTileSize.y / 2 - 46;
// Eight tiles and the seven gaps between them: 8 * 68 + 7 * 9 = 607. The row and the strip are
// both this wide, so their ends line up, and the card adds 22 on either side.
constexpr float kShadeRowWidth = kShadeTiles * kShadeTileSize.x + (kShadeTiles - 1) * kShadeTileGap;

void MakeCard(Transform& canvas) {
  // Leaves 22 units around the contents: the top is 60 + 88 + 22 = 170 and the bottom -74 - 15 -
  // 22 = -111, so the card is 281 high, centred on 29.5. The 15 is half the strip's height in
  // MakeStrip and has to change with it.
  const float top = kShadeRowY + kShadeTileSize.y / 2 + 22, bottom = kShadeStripY - 15 - 22;
  const Placement card{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, (top + bottom) / 2}, {kShadeRowWidth + 44, top - bottom}};
  MakeShadow(canvas, card, 40, 0.14f);
  MakePanel("Card", canvas, card, Color(1, 1, 1, 0.82f), 40);
}

ColorController* MakeRow(Transform& canvas) {
  RectTransform* row = CreateRect("ColorRow", canvas);
  row->sizeDelta = {kShadeRowWidth, kShadeTileSize.y};
  row->anchoredPosition = {0, kShadeRowY};
  auto* layout = row->gameObject().AddComponent<HorizontalLayoutGroup>();
  layout->spacing = kShadeTileGap;
  layout->childAlignment = TextAnchor::MiddleCenter;
  auto* controller = row->gameObject().AddComponent<ColorController>();
  controller->canvasGroup = row->gameObject().AddComponent<CanvasGroup>();
  for (int i = 0; i < kShadeTiles; ++i) {
    // The position stays empty because the row's layout group spaces the tiles out.
    UiImage* tile = MakePanel("Tile_" + std::to_string(i + 1), row->transform(), {{0, 1}, {0.5f, 0.5f}, {}, kShadeTileSize},
                              Colors::white, 22);
    auto* item = tile->gameObject().AddComponent<ColorItem>();
    // With a material per tile, one can change colour without the others. Item and image hold the
    // same one, so a colour set through the item shows on the tile.
    item->_imageColor = Material::Make("Shade " + std::to_string(i + 1), Colors::white, ShaderKind::Unlit);
    tile->material = item->_imageColor;
    // A soft sheen across the tile's top, moving with it.
    MakePanel("Sheen", tile->transform(), {{0.5f, 1}, {0.5f, 1}, {0, -9}, {kShadeTileSize.x - 22, 26}},
              Color(1, 1, 1, 0.18f), 13)
        ->raycastTarget = false;
    // Index 0 is Tile_1, in order of creation.
    controller->colorItems.push_back(item);
  }
  return controller;
}

void MakeStrip(Transform& canvas, ColorController& controller) {
  auto* strip = CreateWidget<GradientImage>("GradientStrip", canvas);
  Place(*strip->GetComponent<RectTransform>(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, kShadeStripY}, {kShadeRowWidth, 30}});
  // Radius 15 is half the strip's height of 30, which makes both ends fully round.
  strip->SetSprite(UiSprites::RoundedRect(15));
  strip->raycastTarget = false;
  // Shared by the controller and the strip, so what the controller sets on it shows on the strip.
  controller.ma_Gradient = Material::Make("Gradient", Colors::white, ShaderKind::Unlit);
  controller.ma_Gradient->SetColor("_Color2", Colors::white);
  strip->material = controller.ma_Gradient;
}

void MakeCounter(Transform& canvas, ColorController& controller) {
  controller.numberText = MakeCounterPill(canvas);
}

}  // namespace

void BuildColorSortScene(Scene&) {
  ToyStageDef stage;
  stage.backdropTop = Hex(0xe9e6fb);
  stage.backdropBottom = Hex(0xfbeef0);
  MakeToyStage(stage);
  Canvas* canvas = CreateCanvas("ColorCanvas");
  MakeCard(canvas->transform());
  // The row comes before the strip and the counter because it creates the controller in which they
  // store their parts.
  ColorController* controller = MakeRow(canvas->transform());
  MakeStrip(canvas->transform(), *controller);
  MakeCounter(canvas->transform(), *controller);
  controller->audioSource = canvas->gameObject().AddComponent<AudioSource>();
  // The name has to match the recipe in SortSounds.
  controller->audio = Clips::Get("sort_chime");
}

// Five bars stepping from full to faint, over a strip.
Image DrawColorSortIcon(int size) {
  Image icon(size, size, Colors::clear);
  const float s = static_cast<float>(size);
  // The bars start at 0.14, 0.29 and so on to 0.74 and are 0.12 wide, so the last ends at 0.86,
  // flush with the strip below. Opacity falls from 1 to 1 - 0.17 * 4 = 0.32.
  for (int i = 0; i < 5; ++i) {
    const vec2 low = vec2(0.14f + 0.15f * i, 0.36f) * s;
    FillRoundedRect(icon, low, low + vec2(0.12f, 0.46f) * s, 0.04f * s, {Color(1, 1, 1, 1 - 0.17f * i)});
  }
  FillRoundedRect(icon, vec2(0.14f, 0.16f) * s, vec2(0.86f, 0.27f) * s, 0.05f * s, {});
  return icon;
}

}  // namespace vindra
