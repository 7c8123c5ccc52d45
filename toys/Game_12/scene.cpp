// Builds the fidget spinner's scene: a calm stage, the spinner lying flat before an orthographic
// camera, and a row of colour swatches.
#include "toys/Game_12/scene.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/procedural/Extrusion.h"
#include "engine/procedural/ImageDraw.h"
#include "engine/procedural/Lathe.h"
#include "engine/procedural/MeshMerge.h"
#include "engine/procedural/RevolvedShapes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/WidgetKit.h"
#include "toys/Game_12/SpinnerController.h"
#include "toys/Game_12/SpinnerShape.h"
#include "toys/Kit/ToyLooks.h"
#include "toys/Kit/ToyScene.h"

namespace vindra {

namespace {

constexpr int kSpinnerLayer = 8;
constexpr float kBodyDepth = 0.36f;
constexpr float kFrontFace = -kBodyDepth / 2;  // the body's face towards the camera
constexpr std::array<unsigned, 4> kArmColors{0x9fdcc8, 0xffbfa3, 0xc3b1f3, 0x9ccff2};

std::shared_ptr<Material> Surface(const char* name, unsigned rgb, float gloss, float metallic = 0) {
  auto material = Material::Make(name, Hex(rgb));
  material->SetFloat("_Glossiness", gloss);
  material->SetFloat("_Metallic", metallic);
  return material;
}

// Lathe and torus shapes stand about y; the spinner's round parts face the camera along z.
const mat4 kFaceCamera = glm::rotate(mat4(1.0f), Math::Pi / 2, vec3(1, 0, 0));

mat4 FacingCameraAt(float z) { return glm::translate(mat4(1.0f), vec3(0, 0, z)) * kFaceCamera; }

// A flat round puck with softly rounded rims, standing about y.
MeshData MakePuck(float radius, float halfHeight, float rim) {
  struct Corner {
    float centreY, fromDegrees;  // a quarter circle of the profile, anticlockwise from there
  };
  LatheDef lathe;
  lathe.segments = 48;
  lathe.profile.push_back({0, -halfHeight});
  for (const Corner corner : {Corner{-halfHeight + rim, -90}, Corner{halfHeight - rim, 0}})
    for (int i = 0; i <= 4; ++i) {
      const float a = (corner.fromDegrees + 22.5f * i) * Math::Deg2Rad;
      lathe.profile.push_back(vec2(radius - rim, corner.centreY) + rim * vec2(std::cos(a), std::sin(a)));
    }
  lathe.profile.push_back({0, halfHeight});
  return MakeLathe(lathe);
}

MeshData MakeRing(float radius, float tube) { return MakeTorus({radius, tube, 48, 16}); }

// A round part made of a metal ring around a puck, as one mesh with two submeshes.
MeshRenderer* MakeRingedPuck(const char* name, Transform& parent, float ringRadius, float puckRadius,
                             float puckHalfHeight, std::shared_ptr<Material> ringMaterial,
                             std::shared_ptr<Material> puckMaterial) {
  const MeshData ring = MakeRing(ringRadius, 0.085f);
  const MeshData puck = MakePuck(puckRadius, puckHalfHeight, 0.06f);
  const std::array<MeshPart, 2> parts{MeshPart{ring, FacingCameraAt(kFrontFace)}, MeshPart{puck, kFaceCamera}};
  MeshRenderer* renderer = MakeMeshObject(name, MergeMeshes(parts, MergeSubMeshes::PerPart), ringMaterial, &parent);
  renderer->SetSharedMaterials({std::move(ringMaterial), std::move(puckMaterial)});
  return renderer;
}

MeshRenderer* MakeBody(Transform& root, const SpinnerShape& shape) {
  ExtrusionDef body;
  body.outline = SpinnerOutline(shape);
  body.depth = kBodyDepth;
  body.bevel = 0.1f;
  body.bevelSegments = 4;
  MeshRenderer* renderer = MakeMeshObject("Body", MakeExtrusion(body), Surface("Arms", kArmColors[0], 0.55f), &root);
  // The hub between the arms grabs like an arm; the bearing's sphere stands in front of it.
  GameObject* hub = GameObject::Create("Hub", &renderer->transform());
  hub->SetLayer(kSpinnerLayer);
  auto* collider = hub->AddComponent<MeshCollider>();
  collider->SetConvex(true);
  collider->SetSharedMesh(std::make_shared<const MeshData>(
      TransformMesh(MakeCylinder({.radius = shape.hubRadius, .height = kBodyDepth, .segments = 24}), kFaceCamera)));
  return renderer;
}

// An arm: its weighted end, and a collider over the lobe and the neck towards the hub.
void MakeArm(Transform& body, const SpinnerShape& shape, int arm, const std::shared_ptr<Material>& metal,
             const std::shared_ptr<Material>& weight) {
  GameObject* go = GameObject::Create("Arm", &body);
  go->transform().SetLocalPosition(vec3(LobeCentre(shape, arm), 0));
  go->transform().SetLocalEulerAngles({0, 0, ArmDegrees(shape, arm) - 90.0f});
  go->SetLayer(kSpinnerLayer);
  go->AddComponent<BoxCollider>()->SetSize({2 * shape.lobeRadius + 0.06f, 2 * shape.lobeRadius + 0.12f, 0.5f});
  MakeRingedPuck("Weight", go->transform(), 0.5f, 0.43f, 0.22f, metal, weight);
}

// The bearing in the middle: the handle of a centre drag.
void MakeBearing(Transform& body, const std::shared_ptr<Material>& metal) {
  constexpr float kCapHalfHeight = 0.3f;
  MeshRenderer* bearing =
      MakeRingedPuck("Bearing", body, 0.58f, 0.47f, kCapHalfHeight, metal, Surface("Pearl", 0xfbf6ee, 0.75f));
  GameObject& go = bearing->gameObject();
  go.tag = "Spin";
  go.SetLayer(kSpinnerLayer);
  go.AddComponent<SphereCollider>()->SetRadius(0.62f);
  MakeMeshObject("Dimple", TransformMesh(MakeRing(0.26f, 0.03f), FacingCameraAt(-kCapHalfHeight)), metal,
                 &go.transform());
}

SpinnerController* MakeSpinner(Camera& camera) {
  const SpinnerShape shape;
  GameObject* root = GameObject::Create("Spinner");
  root->transform().SetPosition({0, 0.35f, 0});
  auto* controller = root->AddComponent<SpinnerController>();
  MeshRenderer* body = MakeBody(root->transform(), shape);
  auto metal = Surface("Steel", 0xdfe3ec, 0.85f, 0.8f);
  auto weight = Surface("Weight", 0xe4e8ef, 0.85f, 0.55f);
  for (int arm = 0; arm < shape.arms; ++arm) MakeArm(body->transform(), shape, arm, metal, weight);
  MakeBearing(body->transform(), metal);
  // On the backdrop under the spinner, so it reads as lying just above it.
  MakeSoftShade(root->transform(), vec2(5.6f), {0.12f, -0.18f, 1.2f}, Color(0.34f, 0.27f, 0.5f, 0.16f));

  LayerMask::SetLayerName(kSpinnerLayer, "Spinner");
  controller->_layerCheck = LayerMask::GetMask({"Spinner"});
  controller->_cameraMain = &camera;
  controller->m_tran_Spinner = &body->gameObject();
  controller->armRenderer = body;
  for (const vec2& p : SpinnerOutline(shape)) controller->reach = std::max(controller->reach, glm::length(p));
  for (unsigned rgb : kArmColors) controller->armColors.push_back(Hex(rgb));
  return controller;
}

// Round swatches in a row along the bottom, each choosing a colour for the arms; a centre drag
// keeps the spinner above the row.
void MakeColorControls(SpinnerController& controller) {
  Canvas* canvas = CreateCanvas("SpinnerColors");
  RectTransform* row = CreateRect("Swatches", canvas->transform());
  Place(*row, {{0.5f, 0}, {0.5f, 0.5f}, {0, 210}, {kArmColors.size() * 124.0f, 96}});
  controller.playFloor = row;
  Ref<SpinnerController> target(&controller);
  for (int i = 0; i < static_cast<int>(kArmColors.size()); ++i) {
    const Placement at{{0.5f, 0.5f}, {0.5f, 0.5f}, {(i - 1.5f) * 124.0f, 0}, {96, 96}};
    MakeShadow(row->transform(), at, 48);
    Button* button = MakeButton("btn_SetColor", row->transform(), at, Color(1, 1, 1, 0.95f), 48);
    MakePanel("Swatch", button->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {70, 70}}, Hex(kArmColors[i]), 35);
    button->onClick.AddListener([target, i] {
      if (target) target->SetColor(i);
    });
  }
}

}  // namespace

void BuildSpinnerScene(Scene&) {
  ToyStageDef stage;
  stage.camera.orthographic = true;
  stage.camera.orthographicSize = 5;
  stage.light.eulerDegrees = {32, -28, 0};
  stage.light.intensity = 0.72f;
  stage.light.ambient = Hex(0x878da2);
  Camera* camera = MakeToyStage(stage);
  SpinnerController* controller = MakeSpinner(*camera);
  MakeColorControls(*controller);
}

Image DrawSpinnerIcon(int size) {
  const SpinnerShape shape;
  // The lower lobes sit 30° below the horizontal: the shape is widest there and taller above the hub.
  const float halfWidth = shape.armReach * std::cos(30 * Math::Deg2Rad) + shape.lobeRadius;
  const float top = shape.armReach + shape.lobeRadius;
  const float bottom = shape.armReach * 0.5f + shape.lobeRadius;
  const float scale = size * 0.42f / halfWidth;
  const vec2 centre(size * 0.5f, size * 0.5f - (top - bottom) * 0.5f * scale);
  const auto toPixels = [&](vec2 p) { return centre + p * scale; };

  Image icon(size, size, Colors::clear);
  std::vector<vec2> outline = SpinnerOutline(shape, 120);
  for (vec2& p : outline) p = toPixels(p);
  FillPolygon(icon, outline, {});
  const Paint erase{Colors::white, PaintMode::Erase};
  for (int arm = 0; arm < shape.arms; ++arm) {
    FillCircle(icon, toPixels(LobeCentre(shape, arm)), 0.46f * scale, erase);
    FillCircle(icon, toPixels(LobeCentre(shape, arm)), 0.32f * scale, {});
  }
  FillCircle(icon, toPixels({0, 0}), 0.5f * scale, erase);
  FillCircle(icon, toPixels({0, 0}), 0.36f * scale, {});
  return icon;
}

}  // namespace vindra
