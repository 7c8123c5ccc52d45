// Builds the pump top: a striped spinning top on a soft mat, seen from above, with a plunger on
// its axis; the top's collider is tagged "Item", the plunger has none, so taps beside the top
// pump it.
#include "toys/Game_70/scene.h"

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipCache.h"
#include "engine/core/GameObject.h"
#include "engine/physics/MeshCollider.h"
#include "engine/procedural/ImageDraw.h"
#include "engine/procedural/Lathe.h"
#include "engine/procedural/MeshMerge.h"
#include "toys/Game_70/SensoryPinController.h"
#include "toys/Kit/ToyLooks.h"
#include "toys/Kit/ToyScene.h"

namespace vindra {

namespace {

constexpr int kTopLayer = 8;
constexpr float kTipHeight = 1.5f;  // the top's centre above the mat
constexpr std::array<unsigned, 4> kStripes{0xf59ab8, 0xffcf6e, 0x86d9b4, 0x8fbdf2};

// (radius, height) from the tip up to the middle of the crown, about the top's axis.
const std::vector<vec2> kTopProfile{{0, -1.5f},    {0.12f, -1.45f}, {0.5f, -1.2f},  {1.05f, -0.8f},
                                    {1.5f, -0.4f},  {1.72f, -0.06f}, {1.75f, 0.1f},  {1.67f, 0.32f},
                                    {1.46f, 0.62f}, {1.12f, 0.9f},   {0.72f, 1.09f}, {0.4f, 1.18f},
                                    {0.25f, 1.21f}, {0.21f, 1.29f},  {0, 1.31f}};
// The plunger: a rod into the crown under a round knob, about its own origin.
const std::vector<vec2> kKnobProfile{{0, -1.4f},   {0.11f, -1.4f}, {0.11f, -0.02f}, {0.36f, 0.02f},
                                     {0.47f, 0.12f}, {0.48f, 0.24f}, {0.4f, 0.36f},   {0.22f, 0.43f},
                                     {0, 0.45f}};

// Lathe shapes stand about y; the top and its plunger turn and move along their local z.
const mat4 kAxisAlongZ = glm::rotate(mat4(1.0f), Math::Pi / 2, vec3(1, 0, 0));
const vec3 kZUp{-90, 0, 0};

// Stripes around the top (u) in four colours, a white band over the rim and a cream crown (v).
std::shared_ptr<Texture> StripeTexture() {
  Image image = MakeImage(256, 128, [](int x, int y) {
    const float v = (y + 0.5f) / 128.0f;
    if (v > 0.9f) return Hex(0xfff3e4);
    if (std::fabs(v - 0.47f) < 0.03f) return Hex(0xffffff);
    return Hex(kStripes[static_cast<size_t>(x * 8 / 256) % kStripes.size()]);
  });
  return Texture::Make(std::move(image), "Top stripes", {true, true, true});
}

GameObject* MakeTop(Transform& root) {
  const MeshData shape = TransformMesh(MakeLathe({kTopProfile, {}, 35, 64}), kAxisAlongZ);
  auto material = Glossy("Top", Colors::white, 0.55f);
  material->mainTexture = StripeTexture();
  MeshRenderer* top = MakeMeshObject("Top", shape, material, &root);
  GameObject& go = top->gameObject();
  go.transform().SetLocalEulerAngles(kZUp);
  go.tag = "Item";
  go.SetLayer(kTopLayer);
  auto* collider = go.AddComponent<MeshCollider>();
  collider->SetConvex(true);
  collider->SetSharedMesh(std::make_shared<const MeshData>(shape));
  return &go;
}

GameObject* MakePlunger(Transform& root) {
  GameObject* mount = GameObject::Create("Plunger", &root);
  mount->transform().SetLocalEulerAngles(kZUp);
  const MeshData knob = TransformMesh(MakeLathe({kKnobProfile, {}, 40, 48}), kAxisAlongZ);
  MeshRenderer* plunger = MakeMeshObject("Knob", knob, Glossy("Knob", Hex(0xc7b2f4), 0.8f), &mount->transform());
  plunger->transform().SetLocalPosition({0, 0, SensoryPinController::kRestZ});
  return &plunger->gameObject();
}

SensoryPinController* MakePumpTop(Camera& camera) {
  GameObject* root = GameObject::Create("PumpTop");
  root->transform().SetPosition({0, kTipHeight, 0});
  auto* controller = root->AddComponent<SensoryPinController>();
  controller->_pinTrans = MakeTop(root->transform());
  controller->_btnTrans = MakePlunger(root->transform());
  MakeFloorShadow("Shadow", {0.25f, 0.005f - kTipHeight, 0.35f}, vec2(4.8f, 4.2f), 0.35f, &root->transform());

  LayerMask::SetLayerName(kTopLayer, "Top");
  controller->layerMask = LayerMask::GetMask({"Top"});
  controller->_mainCamera = &camera;
  controller->_audioSource = root->AddComponent<AudioSource>();
  controller->_clipClick = Clips::Get("pump_top_click");
  auto* hum = controller->_pinTrans->AddComponent<AudioSource>();
  hum->clip = Clips::Get("pump_top_hum");
  hum->SetLoop(true);
  controller->humSource = hum;
  return controller;
}

}  // namespace

void BuildPumpTopScene(Scene&) {
  ToyStageDef stage;
  stage.camera = {{0, 6.6f, -10.4f}, {0, 1.3f, 0.3f}, 40, Hex(0xeef0fb)};
  stage.light = SoftLight({50, -30, 0});
  stage.backdropTop = Hex(0xe4e9ff);
  stage.backdropBottom = Hex(0xfff0e6);
  Camera* camera = MakeToyStage(stage);
  MakePumpTop(*camera);
}

Image DrawPumpTopIcon(int size) {
  Image icon(size, size, Colors::clear);
  const float s = static_cast<float>(size);
  // The top's outline from the side, its plunger standing on it.
  std::vector<vec2> outline;
  for (const vec2& p : kTopProfile) outline.push_back(vec2(0.5f + p.x * 0.2f, 0.42f + p.y * 0.2f) * s);
  for (auto it = kTopProfile.rbegin(); it != kTopProfile.rend(); ++it)
    outline.push_back(vec2(0.5f - it->x * 0.2f, 0.42f + it->y * 0.2f) * s);
  FillPolygon(icon, outline, {}, 0.01f * s);
  // The white band round its rim, and the plunger on top.
  DrawLine(icon, vec2(0.16f, 0.445f) * s, vec2(0.84f, 0.445f) * s, 0.03f * s, {Colors::white, PaintMode::Erase});
  FillRoundedRect(icon, vec2(0.475f, 0.64f) * s, vec2(0.525f, 0.8f) * s, 0.02f * s, {});
  FillRoundedRect(icon, vec2(0.39f, 0.77f) * s, vec2(0.61f, 0.88f) * s, 0.05f * s, {});
  return icon;
}

}  // namespace vindra
