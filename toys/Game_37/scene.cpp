// Builds the breathing guide: a soft lilac circle with its glow in the middle of a quiet
// gradient, a faint ring showing how far it will grow, and the phase label over it.
#include "toys/Game_37/scene.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipCache.h"
#include "engine/core/GameObject.h"
#include "engine/procedural/ImageDraw.h"
#include "engine/procedural/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/WidgetKit.h"
#include "toys/Game_37/BreathController.h"
#include "toys/Kit/ToyScene.h"

namespace vindra {

namespace {

constexpr float kDisc = 330;  // canvas units across at rest
constexpr vec2 kCentre{0, 40};
const Color kInk = Hex(0x5b4d9e);

// Pale at the heart, deepening to lilac at a soft rim.
Image DiscPicture() {
  constexpr int kSize = 256;
  const Color heart = Hex(0xfbf8ff), rim = Hex(0xc4b4f4);
  return MakeImage(kSize, kSize, [&](int x, int y) {
    const float r = glm::length(vec2(x + 0.5f, y + 0.5f) - vec2(kSize / 2.0f)) / (kSize / 2.0f);
    Color color = glm::mix(heart, rim, std::pow(std::min(r, 1.0f), 1.6f));
    color.a = std::clamp((1.0f - r) * kSize / 3.0f, 0.0f, 1.0f);  // edge softened over 1.5 pixels
    return color;
  });
}

Image RingPicture() {
  constexpr int kSize = 256;
  Image ring(kSize, kSize, Colors::clear);
  FillCircle(ring, vec2(kSize / 2.0f), kSize / 2.0f - 1, {});
  FillCircle(ring, vec2(kSize / 2.0f), kSize / 2.0f - 3.5f, {Colors::white, PaintMode::Erase});
  return ring;
}

UiImage* Picture(const std::string& name, Transform& parent, vec2 position, float size, Image image, Color tint) {
  UiImage* picture = MakeIconImage(name, parent, {{0.5f, 0.5f}, {0.5f, 0.5f}, position, vec2(size)},
                                   Texture::Make(std::move(image), name), tint);
  picture->raycastTarget = false;
  return picture;
}

}  // namespace

void BuildBreathScene(Scene&) {
  ToyStageDef stage;
  stage.backdropTop = Hex(0xe6e0fa);
  stage.backdropBottom = Hex(0xfdeae6);
  MakeToyStage(stage);

  Canvas* canvas = CreateCanvas("BreathCanvas");
  Transform& root = canvas->transform();
  Picture("GuideRing", root, kCentre, kDisc * BreathController::kInScale, RingPicture(), Hex(0xb3a2ee, 0.55f));
  RectTransform* circle = CreateRect("BreathCircle", root);
  Place(*circle, {{0.5f, 0.5f}, {0.5f, 0.5f}, kCentre, vec2(kDisc)});
  Picture("Glow", circle->transform(), {0, 0}, kDisc * 1.5f, MakeGlowSprite({256, Colors::white, 1.6f}),
          Hex(0xcdbdf7, 0.6f));
  Picture("Disc", circle->transform(), {0, 0}, kDisc, DiscPicture(), Colors::white);
  Text* label = MakeLabel("textBreath", root, {{0.5f, 0.5f}, {0.5f, 0.5f}, kCentre, {400, 80}}, "", 44, kInk,
                          TextAnchor::MiddleCenter, true);

  auto* controller = GameObject::Create("BreathController")->AddComponent<BreathController>();
  controller->rectImage = circle;
  controller->textBreath = label;
  controller->audioSource = controller->gameObject().AddComponent<AudioSource>();
  controller->audio_breathIn = Clips::Get("breath_in");
  controller->audio_breathOut = Clips::Get("breath_out");
}

}  // namespace vindra
