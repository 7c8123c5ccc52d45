// Builds the fidget cube's scene: a soft-cornered cube floating before a calm backdrop, a control
// on every face, and a tray of the patterns its body can wear.
#include "toys/Game_46/scene.h"

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/procedural/ImageDraw.h"
#include "engine/procedural/Patterns.h"
#include "engine/procedural/PlaneMesh.h"
#include "engine/procedural/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/WidgetKit.h"
#include "toys/Game_46/CubeFaces.h"
#include "toys/Game_46/CubeShapes.h"
#include "toys/Game_46/FixgetCubeController.h"
#include "toys/Kit/ToyScene.h"

namespace vindra {

namespace {

constexpr int kControlLayer = 8;
constexpr vec3 kCubeCentre{0, 0.55f, 0};
constexpr vec3 kRestingTurn{-24, 34, 0};  // shows the clickers, the slider side and the joystick
// The finger's pixels are many at 720 across: half a degree each turns the cube half round in a
// third of the screen.
constexpr float kDegreesPerPixel = 0.5f;

struct Pattern {
  const char* name;
  std::shared_ptr<Texture> texture;
};

std::shared_ptr<Texture> Tileable(Image image, const char* name) {
  return Texture::Make(std::move(image), name, {true, true, true});
}

std::vector<Pattern> BodyPatterns() {
  SpeckleDef matte{.base = Hex(0xbfe6d3), .baseVariation = 0.04f, .speckleColors = {Hex(0xd8f2e6)}, .count = 120};
  SpeckleDef terrazzo{.base = Hex(0xfbf1e6),
                      .baseVariation = 0.03f,
                      .speckleColors = {Hex(0xf4a3b8), Hex(0x9ccbf2), Hex(0xffd98a), Hex(0x9fdcc0)},
                      .count = 260,
                      .minRadius = 1.5f,
                      .maxRadius = 4.5f};
  return {
      {"Mint", Tileable(MakeSpeckleTexture(matte), "Mint")},
      {"Dots", Tileable(MakeDots({.repeats = {5, 6}, .radius = 0.2f, .dotColor = Hex(0xfdf9f3),
                                  .background = Hex(0xcdbdf2)}),
                        "Dots")},
      {"Stripes", Tileable(MakeStripes({.repeats = {6, 6}, .colorA = Hex(0xfff3ea), .colorB = Hex(0xffc9ad)}), "Stripes")},
      {"Checks", Tileable(MakeChecker({.cells = 4, .colorA = Hex(0xd6eafb), .colorB = Hex(0xb2d4f4)}), "Checks")},
      {"Terrazzo", Tileable(MakeSpeckleTexture(terrazzo), "Terrazzo")},
  };
}

// A soft shade on the backdrop behind the cube, so that it reads as floating before it.
void MakeShade(const vec3& centre) {
  auto shade = Material::Make("Shade", Color(0.36f, 0.3f, 0.52f, 0.14f), ShaderKind::Unlit);
  shade->blend = BlendMode::Alpha;
  shade->mainTexture = Texture::Make(MakeGlowSprite({128, Colors::white, 1.5f}), "Shade", {true, true, false});
  MeshRenderer* r = MakeMeshObject("Shade", MakePlane({vec2(6.4f), ivec2(1), PlaneFacing::Front}), shade);
  r->transform().SetPosition(centre + vec3(0.2f, -0.35f, 4));
}

FixgetCubeController* MakeCube(Camera& camera, std::shared_ptr<Material> bodyMaterial) {
  GameObject* root = GameObject::Create("FixgetCube");
  root->transform().SetPosition(kCubeCentre);
  auto* controller = root->AddComponent<FixgetCubeController>();
  controller->audioSource = root->AddComponent<AudioSource>();

  MeshRenderer* body = MakeMeshObject("Cube", CubeShape::Body(), bodyMaterial, &root->transform());
  body->transform().SetLocalEulerAngles(kRestingTurn);
  body->gameObject().SetLayer(kControlLayer);  // a press on the bare body turns the cube
  body->gameObject().AddComponent<BoxCollider>()->SetSize(vec3(CubeShape::kEdge));
  auto plastic = Material::Make("Plastic", Colors::white);
  plastic->SetFloat("_Glossiness", 0.55f);
  MakeCubeControls(body->transform(), kControlLayer, plastic);

  LayerMask::SetLayerName(kControlLayer, "CubeControl");
  controller->layerCheck = LayerMask::GetMask({"CubeControl"});
  controller->rangeCheck = 30;
  controller->speedRotate = kDegreesPerPixel;
  controller->mainCamera = &camera;
  controller->fixgetTrans = &body->gameObject();
  controller->SetMainMaterials(std::move(bodyMaterial));
  MakeShade(kCubeCentre);
  return controller;
}

// The pattern inside a circle, for its button.
std::shared_ptr<Texture> SwatchOf(const Pattern& pattern) {
  constexpr int kSize = 96;
  const Image& source = pattern.texture->GetImage();
  Image swatch = MakeImage(kSize, kSize, [&](int x, int y) {
    Color c = source.GetPixel(x * source.width / (2 * kSize), y * source.height / (2 * kSize));
    const float d = Sdf::Circle(vec2(x + 0.5f, y + 0.5f), vec2(kSize / 2.0f), kSize / 2.0f - 1);
    c.a = std::clamp(0.5f - d, 0.0f, 1.0f);
    return c;
  });
  return Texture::Make(std::move(swatch), std::string(pattern.name) + " swatch");
}

// Round buttons along the bottom, above the banner; a ring marks the pattern the body wears.
void MakePatternTray(FixgetCubeController& controller, const std::vector<Pattern>& patterns) {
  Canvas* canvas = CreateCanvas("CubePatterns");
  const Placement tray{{0.5f, 0}, {0.5f, 0}, {0, 190}, {540, 112}};
  MakeShadow(canvas->transform(), tray, 56, 0.12f);
  UiImage* panel = MakePanel("PatternTray", canvas->transform(), tray, Color(1, 1, 1, 0.72f), 56);
  const auto spot = [&](size_t i, float size) {
    const float x = (static_cast<float>(i) - (patterns.size() - 1) / 2.0f) * 100;
    return Placement{{0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0}, {size, size}};
  };
  UiImage* ring = MakePanel("Chosen", panel->transform(), spot(0, 88), Hex(0xb9a8ea), 44);
  Ref<FixgetCubeController> target(&controller);
  for (size_t i = 0; i < patterns.size(); ++i) {
    Button* button = MakeButton(std::string("Pattern_") + patterns[i].name, panel->transform(), spot(i, 74),
                                Colors::white, 37);
    MakeIconImage("Swatch", button->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {66, 66}}, SwatchOf(patterns[i]));
    RectTransform* ringRect = ring->GetComponent<RectTransform>();
    button->onClick.AddListener([target, texture = patterns[i].texture, ringRect, at = spot(i, 88)] {
      if (target) target->ChangeTexture2D(texture);
      Place(*ringRect, at);
    });
  }
}

}  // namespace

void BuildFidgetCubeScene(Scene&) {
  ToyStageDef stage;
  stage.camera = {{0, 0, -11.5f}, {0, 0.3f, 0}, 40, Hex(0xeeeefb)};
  stage.light.eulerDegrees = {40, -34, 0};
  stage.light.intensity = 0.85f;
  stage.backdropTop = Hex(0xe4e6fb);
  stage.backdropBottom = Hex(0xfbeee9);
  Camera* camera = MakeToyStage(stage);
  const std::vector<Pattern> patterns = BodyPatterns();
  auto bodyMaterial = Material::Make("CubeBody", Colors::white);
  bodyMaterial->SetFloat("_Glossiness", 0.3f);
  bodyMaterial->mainTexture = patterns.front().texture;
  FixgetCubeController* controller = MakeCube(*camera, bodyMaterial);
  MakePatternTray(*controller, patterns);
}

// A cube seen from a corner, three faces apart, with clickers, a dial and a stick on them.
Image DrawFidgetCubeIcon(int size) {
  Image icon(size, size, Colors::clear);
  const float s = static_cast<float>(size);
  const vec2 c(0.5f * s, 0.5f * s);
  const float r = 0.4f * s;
  std::vector<vec2> hexagon;
  for (int k = 0; k < 6; ++k) {
    const float a = (90.0f + 60.0f * k) * Math::Deg2Rad;
    hexagon.push_back(c + r * vec2(std::cos(a), std::sin(a)));
  }
  FillPolygon(icon, hexagon, {}, 0.06f * s);
  const Paint erase{Colors::white, PaintMode::Erase};
  for (int k : {1, 3, 5}) DrawLine(icon, c, hexagon[k], 0.035f * s, erase);
  // Each face is a rhombus whose long diagonal runs from the centre to a corner.
  const auto faceCentre = [&](int corner) { return c + 0.5f * (hexagon[corner] - c); };
  for (vec2 offset : {vec2(-0.06f, 0.05f), vec2(0.06f, 0.05f), vec2(0, -0.06f)})
    FillCircle(icon, faceCentre(2) + offset * s, 0.04f * s, erase);
  FillCircle(icon, faceCentre(4), 0.1f * s, erase);  // a dial: a ring round its cap
  FillCircle(icon, faceCentre(4), 0.07f * s, {});
  FillCircle(icon, faceCentre(4), 0.03f * s, erase);
  FillCircle(icon, faceCentre(0), 0.055f * s, erase);
  return icon;
}

}  // namespace vindra
