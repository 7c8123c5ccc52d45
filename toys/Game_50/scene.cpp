// Builds the crocodile: a friendly green crocodile lying with its mouth open towards the camera,
// ten teeth on its lower jaw, and a pill that says when a game ended safely or begins anew.
#include "toys/Game_50/scene.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipCache.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/procedural/ImageDraw.h"
#include "engine/procedural/PlaneMesh.h"
#include "engine/procedural/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetKit.h"
#include "toys/Game_50/CrocodileController.h"
#include "toys/Game_50/CrocodileShapes.h"
#include "toys/Game_50/GameNotice.h"
#include "toys/Game_50/Tooth.h"
#include "toys/Kit/ToyScene.h"

namespace vindra {

namespace {

constexpr int kToothLayer = 8;
// The controller asks for one push fewer than there are teeth, so nine good ones finish a game
// safely.
constexpr int kTeeth = 10;
constexpr vec3 kOpen{42, 0, 0};   // the head's world euler angles, mouth open
constexpr vec3 kShut{10, 0, 0};   // and bitten shut, coming down on the teeth still up

// White leaves the colours merged into the meshes per vertex to show as they are.
std::shared_ptr<Material> Skin(const char* name) {
  auto material = Material::Make(name, Colors::white);
  material->SetFloat("_Glossiness", 0.45f);
  return material;
}

// A soft shade on the floor under the crocodile.
void MakeShade() {
  auto shade = Material::Make("Shade", Color(0.3f, 0.32f, 0.45f, 0.2f), ShaderKind::Unlit);
  shade->blend = BlendMode::Alpha;
  shade->mainTexture = Texture::Make(MakeGlowSprite({128, Colors::white, 1.4f}), "Shade", {true, true, false});
  MeshRenderer* r = MakeMeshObject("Shade", MakePlane({{7.5f, 9.0f}, ivec2(1), PlaneFacing::Up}), shade);
  // The lower jaw is a slab 1.5 thick centred at y = -0.75, so its underside is near -1.5 and the
  // shade lies just beneath it.
  r->transform().SetPosition({0, -1.55f, 0.6f});
}

CrocodileController* MakeCrocodile(Camera& camera) {
  auto skin = Skin("Crocodile");
  MeshRenderer* jaw = MakeMeshObject("Crocodile", CrocodileShape::LowerJaw(), skin);
  auto* controller = jaw->gameObject().AddComponent<CrocodileController>();
  controller->audioSource = jaw->gameObject().AddComponent<AudioSource>();

  // The bite turns this object, so the face swings about the back of the jaw. The teeth are
  // children of the jaw instead and stay where they are.
  GameObject* hinge = GameObject::Create("Head", &jaw->transform());
  hinge->transform().SetLocalPosition({0, 0, CrocodileShape::kHingeZ});
  // The controller's Start stores these angles as the open pose that each new game returns to, so
  // they have to be set while building.
  hinge->transform().SetEulerAngles(kOpen);
  MakeMeshObject("Face", CrocodileShape::Head(), skin, &hinge->transform());

  auto enamel = Skin("Enamel");
  enamel->SetFloat("_Glossiness", 0.7f);
  const std::shared_ptr<Mesh> toothMesh = Mesh::Make(CrocodileShape::ToothMesh(), "Tooth");
  const std::vector<vec3> spots = CrocodileShape::ToothSpots(kTeeth);
  // The U is 2 * 1.6 + 1.8 * pi = 8.85 long, so ten teeth stand 8.85 / 9 = 0.98 apart along it.
  for (int i = 0; i < kTeeth; ++i) {
    MeshRenderer* tooth = MakeMeshObject("Tooth_" + std::to_string(i + 1), toothMesh, enamel, &jaw->transform());
    tooth->transform().SetPosition(spots[i]);
    // A push goes one unit against forward, here straight down, which leaves 0.2 of the 1.2 long
    // tooth above y = 0.
    tooth->transform().SetEulerAngles({-90, 0, 0});  // forward out of the gum
    tooth->gameObject().SetLayer(kToothLayer);
    auto* touch = tooth->gameObject().AddComponent<BoxCollider>();
    touch->SetSize({0.8f, 0.8f, 1.25f});
    // Along the tooth the box runs from -0.005 to 1.245, just covering it from root to tip.
    touch->SetCenter({0, 0, 0.62f});
    // Tooth comes last because its Awake works out the up and pushed positions from the transform,
    // which must already be placed and turned.
    controller->tooths.push_back(tooth->gameObject().AddComponent<Tooth>());
  }

  LayerMask::SetLayerName(kToothLayer, "Tooth");
  // The mask is looked up by name, so the layer is named first. With it the tap's ray passes
  // through whatever is not a tooth.
  controller->layerCheck = LayerMask::GetMask({"Tooth"});
  // The camera stands about 17 units from the origin, so the ray reaches the teeth with plenty to
  // spare.
  controller->rangeCheck = 60;
  controller->mainCamera = &camera;
  controller->_crocodileTrans = hinge;
  controller->biteAngle = kShut;
  controller->audioTooth = Clips::Get("croc_tooth");
  controller->audioBite = Clips::Get("croc_bite");
  MakeShade();
  return controller;
}

void MakeNotice(CrocodileController& controller) {
  Canvas* canvas = CreateCanvas("CrocodileUI");
  GameObject* pill = GameObject::Create("Notice", &canvas->transform());
  // Anchored to the middle of the canvas's top edge, with the pill's centre 205 below it.
  const Placement spot{{0.5f, 1}, {0.5f, 0.5f}, {0, -205}, {320, 88}};
  Place(*pill->AddComponent<RectTransform>(), spot);
  auto* group = pill->AddComponent<CanvasGroup>();
  // Invisible until the first Show. The group fades shadow, panel and text together, as they are
  // all its children.
  group->alpha = 0;
  group->blocksRaycasts = false;
  const Placement fill{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, spot.size};
  MakeShadow(pill->transform(), fill, 44, 0.14f);
  // The corner of 44 is half the height of 88, so the ends are fully round.
  MakePanel("Pill", pill->transform(), fill, Color(1, 1, 1, 0.92f), 44);
  auto* notice = pill->AddComponent<GameNotice>();
  notice->group = group;
  notice->label = MakeLabel("Text", pill->transform(), fill, "", 38, Hex(0x6f9c7d), TextAnchor::MiddleCenter, true);
  controller.notice = notice;
}

}  // namespace

void BuildCrocodileScene(Scene&) {
  ToyStageDef stage;
  stage.camera = {{0, 14.5f, -9.5f}, {0, 1.0f, 0.7f}, 40, Hex(0xeef3f0)};
  stage.light.eulerDegrees = {52, -26, 0};
  stage.light.intensity = 0.8f;
  stage.backdropTop = Hex(0xe2f1ec);
  stage.backdropBottom = Hex(0xfbf0e4);
  Camera* camera = MakeToyStage(stage);
  CrocodileController* controller = MakeCrocodile(*camera);
  MakeNotice(*controller);
}

// A crocodile's head in profile, mouth open, with a row of teeth and a big eye.
Image DrawCrocodileIcon(int size) {
  Image icon(size, size, Colors::clear);
  const float s = static_cast<float>(size);
  // Shapes are given as fractions of the icon's size, with y upwards, so the drawing scales to any
  // size.
  const auto at = [s](float x, float y) { return vec2(x * s, y * s); };
  const Paint erase{Colors::white, PaintMode::Erase};
  FillRoundedRect(icon, at(0.1f, 0.2f), at(0.9f, 0.42f), 0.1f * s, {});
  const std::vector<vec2> upper{at(0.14f, 0.5f), at(0.86f, 0.8f), at(0.9f, 0.68f), at(0.2f, 0.44f)};
  FillPolygon(icon, upper, {}, 0.06f * s);
  FillCircle(icon, at(0.27f, 0.7f), 0.13f * s, {});
  // The order matters: the erased disc cuts a clear ring into the eye's bump, and the pupil is
  // then drawn inside it.
  FillCircle(icon, at(0.27f, 0.7f), 0.075f * s, erase);
  FillCircle(icon, at(0.29f, 0.7f), 0.04f * s, {});
  for (int i = 0; i < 4; ++i) {
    // The fangs stand at x = 0.42, 0.54, 0.66 and 0.78, rising from the lower jaw's top edge at
    // 0.42.
    const float x = 0.42f + 0.12f * i;
    const std::vector<vec2> fang{at(x - 0.04f, 0.42f), at(x + 0.04f, 0.42f), at(x, 0.52f)};
    FillPolygon(icon, fang, {}, 0.01f * s);
  }
  return icon;
}

}  // namespace vindra
