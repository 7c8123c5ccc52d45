// The window scene: the landscape as one flat mesh, the glow and sheen as two light blended ones,
// and a frame of rounded bars.
#include "toys/Kit/WindowView.h"

#include <vector>

#include "engine/core/Random.h"
#include "engine/graphics/SceneKit.h"
#include "engine/procedural/BoxShapes.h"
#include "engine/procedural/ImageDraw.h"
#include "engine/procedural/ValueNoise.h"
#include "toys/Kit/FlatShapes.h"

namespace vindra {

namespace {

// Builds a window view from one definition, with the sizes and places taken from its pane
// rectangle. The landscape is gathered back to front in one FlatShapes, so its order of calls is
// its order of depth; hills, trees and flowers rely on it. FlatObject turns such a collection into
// a mesh object, and the glow and the sheen get blended ones of their own. The solid frame goes
// around the pane. The pane icon is separate and only draws an image.
constexpr int kRidgePoints = 40;

// A hill line across the pane: `base` plus rolling noise of `amplitude`.
struct HillLine {
  float base, amplitude, cells;
  uint32_t seed;

  // Noise of 0.5 leaves the line at `base`; 0 and 1 take it a full `amplitude` below and above.
  float At(float u) const { return base + amplitude * (FractalNoise({u * cells, 0.5f}, {seed, 3, 0.45f}) - 0.5f) * 2; }
};

std::vector<float> Heights(const HillLine& line) {
  std::vector<float> heights(kRidgePoints);
  // Dividing by one less than the count puts the first height at 0 and the last at exactly 1, so
  // the ridge reaches both sides of the pane.
  for (int i = 0; i < kRidgePoints; ++i) heights[i] = line.At(static_cast<float>(i) / (kRidgePoints - 1));
  return heights;
}

Color Lighter(Color c, float amount) { return glm::mix(c, Colors::white, amount); }

void Cloud(FlatShapes& shapes, const WindowViewDef& def, vec2 at, float size) {
  const VerticalShade shade{def.cloudBottom, def.cloudTop, at.y - 0.3f * size, at.y + 0.5f * size};
  // Each puff is an offset and a radius, in units of `size`. They share one shade that spans the
  // whole cloud, so overlapping discs blend into one shape.
  const vec3 puffs[] = {{-0.55f, -0.08f, 0.3f}, {-0.2f, 0.12f, 0.42f}, {0.25f, 0.05f, 0.38f}, {0.6f, -0.1f, 0.26f}};
  for (const vec3& puff : puffs) shapes.Disc(at + vec2(puff) * size, puff.z * size, shade, 28);
}

void Tree(FlatShapes& shapes, const WindowViewDef& def, vec2 foot, float size) {
  // The trunk starts below the foot, so no gap shows on sloping ground, and ends inside the crown
  // drawn over it.
  shapes.Rectangle(foot + vec2(-0.05f, -0.1f) * size, foot + vec2(0.05f, 0.45f) * size, Hex(0xbf9d8a), Hex(0xd6b7a3));
  const VerticalShade shade{def.trees, Lighter(def.trees, 0.35f), foot.y + 0.3f * size, foot.y + 1.1f * size};
  shapes.Disc(foot + vec2(-0.16f, 0.55f) * size, 0.26f * size, shade);
  shapes.Disc(foot + vec2(0.16f, 0.6f) * size, 0.27f * size, shade);
  shapes.Disc(foot + vec2(0, 0.82f) * size, 0.3f * size, shade);
}

MeshRenderer* FlatObject(const std::string& name, FlatShapes&& shapes, bool blended) {
  auto material = Material::Make(name, Colors::white, ShaderKind::Unlit);
  if (blended) material->blend = BlendMode::Alpha;
  // Building uses the shapes up, which is why callers hand them over with std::move.
  return MakeMeshObject(name, std::move(shapes).Build(), material);
}

void MakeLandscape(const WindowViewDef& def) {
  const Rect& p = def.pane;
  const float horizon = p.y + 0.42f * p.height;
  const auto x = [&](float u) { return p.x + u * p.width; };
  FlatShapes view(def.viewZ);
  view.Rectangle({p.x, p.y}, p.max(), def.skyHorizon, def.skyTop);
  const vec2 sun(x(def.sunAt.x), p.y + def.sunAt.y * p.height);
  view.Disc(sun, 0.42f, def.sun, Lighter(def.sun, 0.5f), 40);
  // Clouds, waves, trees and flowers draw from this one source, so adding or dropping a draw
  // changes what comes after it. The hills have seeds of their own and stay as they are.
  RandomSource random(def.seed);
  for (int i = 0; i < 3; ++i)
    Cloud(view, def, {x(0.18f + 0.32f * i + random.Range(-0.06f, 0.06f)), p.y + p.height * random.Range(0.62f, 0.9f)},
          random.Range(0.8f, 1.15f));

  const HillLine far{horizon + 0.35f, 0.45f, 2.5f, def.seed + 1};
  // By the sea this ridge lies lower, which leaves open water between it and the horizon.
  const HillLine middle{def.sea ? horizon - 1.6f : horizon - 0.4f, 0.8f, 1.6f, def.seed + 2};
  const HillLine near{p.y + 0.2f * p.height, 0.7f, 1.2f, def.seed + 3};
  if (def.sea) {
    // The water goes down 2.4, as far as the middle ridge can dip with noise at 0: 1.6 + 0.8. So
    // no sky shows between them.
    view.Rectangle({p.x, horizon - 2.4f}, {p.max().x, horizon}, def.seaBottom, def.seaTop);
    for (int i = 0; i < 6; ++i) {
      const vec2 at(x(random.Range(0.08f, 0.85f)), horizon - random.Range(0.15f, 1.4f));
      view.Rectangle(at, at + vec2(random.Range(0.25f, 0.6f), 0.035f), Lighter(def.seaTop, 0.6f), Lighter(def.seaTop, 0.6f));
    }
  } else {
    view.Ridge(p.x, p.max().x, Heights(far), horizon - 1.0f, {def.hills[0], Lighter(def.hills[0], 0.3f), horizon, far.base + far.amplitude});
  }
  view.Ridge(p.x, p.max().x, Heights(middle), p.y, {def.hills[1], Lighter(def.hills[1], 0.3f), horizon - 1.5f, middle.base + middle.amplitude});
  // Drawn after the middle ridge, which they stand on, and before the near one, which may cover
  // their feet. The height comes from the same line as the ridge, less a little to sink the foot
  // in.
  if (!def.sea)
    for (float u : {0.12f, 0.3f, 0.8f}) Tree(view, def, {x(u), middle.At(u) - 0.05f}, random.Range(0.8f, 1.0f));
  view.Ridge(p.x, p.max().x, Heights(near), p.y, {def.hills[2], Lighter(def.hills[2], 0.25f), p.y, near.base + near.amplitude});
  for (float u : {0.62f, 0.9f}) Tree(view, def, {x(u), near.At(u) - 0.08f}, random.Range(1.1f, 1.35f));
  const Color flowers[] = {Hex(0xffc2d6), Hex(0xfff1a8), Hex(0xffffff), Hex(0xe3cdf7)};
  for (int i = 0; i < 36; ++i) {
    const float u = random.Range(0.02f, 0.98f);
    // The upper limit follows the near hill at this very spot, which keeps the flowers on its
    // slope and off the sky.
    const vec2 at(x(u), random.Range(p.y + 0.15f, near.At(u) - 0.25f));
    const Color color = flowers[random.Range(0, 4)];
    view.Disc(at, random.Range(0.045f, 0.07f), color, color, 8);
  }
  FlatObject("WindowView", std::move(view), false);

  // A blended object of its own, a hair off the landscape's depth so that the two do not lie in
  // the same plane.
  FlatShapes glow(def.viewZ - 0.001f);
  // The rim has the glow's own colour with alpha 0, so the light fades out without turning darker.
  glow.Glow(sun, 1.35f, def.sunGlow, Color(vec3(def.sunGlow), 0), 40);
  FlatObject("SunGlow", std::move(glow), true);
}

// Light on the glass: a soft shade under the top of the frame and two faint diagonal gleams.
void MakeSheen(const WindowViewDef& def) {
  const Rect& p = def.pane;
  // The bars reach 0.25 either side of frameZ, so the sheen lies within their depth, like glass
  // set in the frame.
  FlatShapes sheen(def.frameZ + 0.2f);
  sheen.Rectangle({p.x, p.max().y - 0.35f}, p.max(), Color(0.35f, 0.3f, 0.45f, 0), Color(0.35f, 0.3f, 0.45f, 0.16f));
  for (const vec2 band : {vec2(0.1f, 0.14f), vec2(0.3f, 0.05f)}) {
    // For a pane 10 wide starting at 0, the first band runs from 1 to 2.4 at the bottom and from
    // 6.5 to 7.9 at the top. The second ends at 9, so both stay inside the pane.
    const float x0 = p.x + band.x * p.width, width = band.y * p.width, slant = 0.55f * p.width;
    const vec2 corners[] = {{x0, p.y}, {x0 + width, p.y}, {x0 + width + slant, p.max().y}, {x0 + slant, p.max().y}};
    sheen.ConvexPolygon(corners, Color(1, 1, 1, 0.09f));
  }
  FlatObject("GlassSheen", std::move(sheen), true);
}

void MakeFrame(const WindowViewDef& def) {
  const Rect& p = def.pane;
  constexpr float kBar = 0.34f, kDepth = 0.5f;
  auto paint = Material::Make("Window paint", def.frame);
  paint->SetFloat("_Glossiness", 0.35f);
  GameObject* frame = GameObject::Create("WindowFrame");
  // The bars share one paint material and hang under one frame object; that object stays at its
  // created place, and the positions come from the pane.
  const auto bar = [&](const char* name, vec3 size, vec3 at) {
    MeshRenderer* piece = MakeMeshObject(name, MakeRoundedBox({size, 0.1f, 4}), paint, &frame->transform());
    piece->transform().SetLocalPosition(at);
  };
  const vec2 centre = p.center();
  // Shifted out by half a bar, so its inner edge meets the pane's edge; the extra height closes
  // the corners.
  bar("Left", {kBar, p.height + 2 * kBar, kDepth}, {p.x - kBar / 2, centre.y, def.frameZ});
  bar("Right", {kBar, p.height + 2 * kBar, kDepth}, {p.max().x + kBar / 2, centre.y, def.frameZ});
  // The extra 0.02 pushes each end 0.01 into the side bars, which avoids a hairline gap.
  bar("Top", {p.width + 0.02f, kBar, kDepth}, {centre.x, p.max().y + kBar / 2, def.frameZ});
  // Deeper than the bars and moved by 0.2, so its back is level with theirs at frameZ + 0.25 while
  // its front stands out to frameZ - 0.65. Its top edge overlaps the pane by 0.034.
  bar("Sill", {p.width + 2 * kBar + 0.36f, 1.3f * kBar, 1.8f * kDepth}, {centre.x, p.y - 0.55f * kBar, def.frameZ - 0.2f});
}

}  // namespace

// The three parts share only the definition, and each creates its own scene objects; depth comes
// from viewZ and frameZ, not from this order.
void MakeWindowView(const WindowViewDef& def) {
  MakeLandscape(def);
  MakeSheen(def);
  MakeFrame(def);
}

Image DrawPaneIcon(int size) {
  Image icon(size, size, Colors::clear);
  const float s = static_cast<float>(size);
  // The measures are fractions of the size, so the shape scales with it: at 100 pixels it runs
  // from (16, 12) to (84, 88) with a corner radius of 10.
  FillRoundedRect(icon, vec2(0.16f, 0.12f) * s, vec2(0.84f, 0.88f) * s, 0.1f * s, {});
  return icon;
}

}  // namespace vindra
