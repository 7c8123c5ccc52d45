// Drawing and caching the procedural UI sprites.
#include "engine/ui/UiSprites.h"

#include <map>
#include <string>

#include "engine/procedural/ImageDraw.h"

namespace vindra::UiSprites {

namespace {

// Mipmaps would blur sliced borders into their neighbours; edges clamp so slices do not wrap.
constexpr TextureOptions kSpriteOptions{true, false, false};
// Transparent pixels keep the shape's colour, so filtering at the edges fades out without a dark fringe.
constexpr Color kClearWhite{1, 1, 1, 0};

template <class Draw>
UiSprite Cached(const std::string& name, Draw&& draw) {
  static std::map<std::string, UiSprite> cache;
  auto it = cache.find(name);
  if (it == cache.end()) {
    auto [image, border, solid] = draw();
    it = cache.emplace(name, UiSprite{Texture::Make(std::move(image), name, kSpriteOptions), border, solid}).first;
  }
  return it->second;
}

struct Drawn {
  Image image;
  vec4 border;
  SolidSlices solid = SolidSlices::None;
};

}  // namespace

UiSprite RoundedRect(int radius) {
  return Cached("ui_rounded_" + std::to_string(radius), [radius] {
    // The straight edges touch the texture's sides; two plain pixels sit between the corners.
    const int size = 2 * radius + 4;
    Image image(size, size, kClearWhite);
    FillRoundedRect(image, vec2(0), vec2(size), static_cast<float>(radius), {Colors::white});
    return Drawn{std::move(image), vec4(radius + 1.0f), SolidSlices::CentreAndSides};
  });
}

UiSprite Circle() {
  return Cached("ui_circle", [] {
    Image image(128, 128, kClearWhite);
    FillCircle(image, vec2(64), 63.0f, {Colors::white});
    return Drawn{std::move(image), vec4(0)};
  });
}

UiSprite SoftShadow(int radius, int blur) {
  return Cached("ui_shadow_" + std::to_string(radius) + "_" + std::to_string(blur), [radius, blur] {
    const int edge = radius + blur + 1;
    const int size = 2 * edge + 2;
    const vec2 lo(static_cast<float>(blur)), hi(static_cast<float>(size - blur));
    Image image = MakeImage(size, size, [&](int x, int y) {
      const float d = Sdf::RoundedRect(vec2(x + 0.5f, y + 0.5f), lo, hi, static_cast<float>(radius));
      const float fade = Math::Clamp01(1.0f - d / static_cast<float>(std::max(blur, 1)));
      return Color(1, 1, 1, d <= 0 ? 1.0f : fade * fade);
    });
    return Drawn{std::move(image), vec4(static_cast<float>(edge)), SolidSlices::Centre};
  });
}

UiSprite Checkmark() {
  return Cached("ui_check", [] {
    Image image(64, 64, kClearWhite);
    const vec2 stroke[] = {{14, 33}, {27, 20}, {50, 45}};
    DrawPolyline(image, stroke, 8.0f, {Colors::white});
    return Drawn{std::move(image), vec4(0)};
  });
}

}  // namespace vindra::UiSprites
