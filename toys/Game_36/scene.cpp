// Builds the click pen: a glossy pen standing over a notepad on a desk, its plunger and refill
// one moving part at the fixed heights the controller moves between, and a counter badge.
#include "toys/Game_36/scene.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipCache.h"
#include "engine/core/GameObject.h"
#include "engine/procedural/BoxShapes.h"
#include "engine/procedural/ImageDraw.h"
#include "engine/procedural/Lathe.h"
#include "engine/procedural/PlaneMesh.h"
#include "engine/procedural/RevolvedShapes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/WidgetKit.h"
#include "toys/Game_36/PenControl.h"
#include "toys/Kit/ToyLooks.h"
#include "toys/Kit/ToyScene.h"

namespace vindra {

namespace {

constexpr float kAxisX = PenControl::kUp.x, kAxisZ = PenControl::kUp.z;
constexpr float kDeskY = -1.1f;
constexpr float kClipDegrees = 40;  // round from the right towards the camera

MeshRenderer* MakePart(const std::string& name, std::vector<vec2> profile, std::shared_ptr<Material> material,
                       Transform* parent = nullptr) {
  MeshRenderer* part = MakeMeshObject(name, MakeLathe({std::move(profile), {}, 40, 48}), std::move(material), parent);
  if (!parent) part->transform().SetPosition({kAxisX, 0, kAxisZ});
  return part;
}

// The body, bottom to top: a metal nozzle, a soft ridged grip, the glossy barrel and its clip.
void MakeBody() {
  MakePart("Nozzle", {{0.1f, 0.1f}, {0.16f, 0.2f}, {0.3f, 0.62f}, {0.37f, 0.95f}, {0, 0.95f}},
           Glossy("Nozzle", Hex(0xe9edf4), 0.85f, 0.7f));
  std::vector<vec2> grip{{0, 0.95f}, {0.4f, 0.95f}};
  for (int ridge = 0; ridge < 6; ++ridge) {
    const float y = 1.1f + 0.26f * static_cast<float>(ridge);
    grip.push_back({0.44f, y});
    grip.push_back({0.42f, y + 0.13f});
  }
  grip.insert(grip.end(), {{0.41f, 2.7f}, {0, 2.7f}});
  MakePart("Grip", grip, Glossy("Grip", Hex(0xfbf7fb), 0.25f));
  MakePart("Barrel", {{0, 2.7f}, {0.41f, 2.7f}, {0.42f, 3.2f}, {0.42f, 6.85f}, {0.38f, 7.0f}, {0.3f, 7.02f},
                      {0.29f, 6.5f}, {0, 6.5f}},
           Glossy("Barrel", Hex(0xbda6f3), 0.8f));
  MakePart("Ring", {{0, 6.6f}, {0.43f, 6.6f}, {0.45f, 6.7f}, {0.43f, 6.8f}, {0, 6.8f}},
           Glossy("Ring", Hex(0xe9edf4), 0.9f, 0.8f));

  const float a = kClipDegrees * Math::Deg2Rad;
  const vec3 outward(std::cos(a), 0, -std::sin(a));
  auto steel = Glossy("Clip", Hex(0xdfe4ee), 0.9f, 0.8f);
  MeshRenderer* clip = MakeMeshObject("Clip", MakeRoundedBox({{0.14f, 3.3f, 0.24f}, 0.06f, 3}), steel);
  clip->transform().SetPosition(vec3(kAxisX, 4.95f, kAxisZ) + outward * 0.53f);
  clip->transform().SetEulerAngles({0, -kClipDegrees, 0});
  MeshRenderer* bridge = MakeMeshObject("ClipBridge", MakeRoundedBox({{0.2f, 0.22f, 0.24f}, 0.07f, 3}), steel);
  bridge->transform().SetPosition(vec3(kAxisX, 6.62f, kAxisZ) + outward * 0.46f);
  bridge->transform().SetEulerAngles({0, -kClipDegrees, 0});
}

// The moving part: the plunger's cap above the barrel and, far below, the refill's point, which
// hides in the nozzle while the pen is up.
GameObject* MakePlunger() {
  GameObject* plunger = GameObject::Create("Plunger");
  plunger->transform().SetPosition(PenControl::kUp);
  MakePart("Cap", {{0, -0.45f}, {0.26f, -0.45f}, {0.27f, 0.95f}, {0.24f, 1.12f}, {0.14f, 1.2f}, {0, 1.22f}},
           Glossy("Cap", Hex(0x9fdcc8), 0.75f), &plunger->transform());
  const float tip = 0.3f - PenControl::kUp.y;
  MakePart("Point", {{0, tip}, {0.05f, tip + 0.05f}, {0.1f, tip + 0.4f}, {0.1f, tip + 0.9f}, {0, tip + 0.9f}},
           Glossy("Point", Hex(0xcfd5df), 0.9f, 0.9f), &plunger->transform());
  return plunger;
}

// Lined paper with a few loops and a star, as if the pen had been tried out on it.
std::shared_ptr<Texture> NotepadTexture() {
  Image page(256, 320, Hex(0xfffdf8));
  for (int line = 1; line < 12; ++line)
    DrawLine(page, {14, 26.0f * line}, {242, 26.0f * line}, 1.6f, {Hex(0xc9dcf5)});
  DrawLine(page, {40, 0}, {40, 320}, 1.6f, {Hex(0xf7b9c8)});
  std::vector<vec2> loops;
  for (int i = 0; i <= 80; ++i) {
    const float t = i / 80.0f * 5 * Math::Pi * 2;
    loops.push_back({70 + i * 1.8f + 12 * std::cos(t), 215 + 14 * std::sin(t)});
  }
  DrawPolyline(page, loops, 2.6f, {Hex(0x8d78d6)});
  DrawArc(page, {190, 110}, 30, 20, 320, 2.6f, {Hex(0x8d78d6)});
  return Texture::Make(std::move(page), "Notepad", {true, true, false});
}

void MakeDesk() {
  auto paper = Glossy("Notepad", Colors::white, 0.05f);
  paper->mainTexture = NotepadTexture();
  MeshRenderer* pad = MakeMeshObject("Notepad", MakePlane({{4.6f, 5.75f}, ivec2(1), PlaneFacing::Up}), paper);
  pad->transform().SetPosition({kAxisX + 0.3f, kDeskY + 0.01f, kAxisZ + 0.6f});
  pad->transform().SetEulerAngles({0, 12, 0});
  MakeFloorShadow("PenShadow", {kAxisX + 0.5f, kDeskY + 0.02f, kAxisZ + 0.9f}, {1.8f, 3.2f}, 0.22f);
}

void MakeCounter(PenControl& pen) {
  Canvas* canvas = CreateCanvas("PenCounter");
  const Placement badge{{0.5f, 1}, {0.5f, 1}, {0, -138}, {196, 100}};
  UiImage* shadow = MakeShadow(canvas->transform(), badge, 50, 0.12f);
  UiImage* panel = MakePanel("CounterBadge", canvas->transform(), badge, Color(1, 1, 1, 0.88f), 50);
  shadow->raycastTarget = panel->raycastTarget = false;  // the whole screen clicks the pen
  pen._txtNumber = MakeLabel("txt_Number", panel->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 2}, {180, 96}}, "0",
                             60, Hex(0x7a64c8), TextAnchor::MiddleCenter, true);
}

}  // namespace

void BuildClickPenScene(Scene&) {
  ToyStageDef stage;
  stage.camera = {{1.0f, 8.6f, -9.6f}, {kAxisX, 4.4f, kAxisZ}, 40, Hex(0xf1eefa)};
  stage.light = SoftLight({40, -35, 0});
  stage.backdropTop = Hex(0xe7e6fb);
  stage.backdropBottom = Hex(0xfdf1e7);
  MakeToyStage(stage);
  MakeDesk();
  MakeBody();
  GameObject* plunger = MakePlunger();
  auto* pen = plunger->AddComponent<PenControl>();
  pen->tran = plunger;
  pen->_audioSource = plunger->AddComponent<AudioSource>();
  pen->audioClip = Clips::Get("pen_click");
  MakeCounter(*pen);
}

Image DrawClickPenIcon(int size) {
  Image icon(size, size, Colors::clear);
  const float s = static_cast<float>(size);
  // A pen leaning to the right: cap, barrel, grip and point, with its clip.
  const auto at = [&](float along, float across) {
    const vec2 axis = glm::normalize(vec2(0.45f, -1.0f)), side(-axis.y, axis.x);
    return (vec2(0.36f, 0.9f) + axis * along + side * across) * s;
  };
  const std::vector<vec2> barrel{at(0.1f, -0.07f), at(0.1f, 0.07f), at(0.7f, 0.07f), at(0.7f, -0.07f)};
  FillPolygon(icon, barrel, {}, 0.015f * s);
  const std::vector<vec2> point{at(0.72f, -0.06f), at(0.72f, 0.06f), at(0.86f, 0.0f)};
  FillPolygon(icon, point, {}, 0.01f * s);
  const std::vector<vec2> cap{at(0.0f, -0.045f), at(0.0f, 0.045f), at(0.08f, 0.045f), at(0.08f, -0.045f)};
  FillPolygon(icon, cap, {}, 0.012f * s);
  DrawLine(icon, at(0.14f, 0.12f), at(0.42f, 0.12f), 0.035f * s, {});
  DrawLine(icon, at(0.5f, -0.075f), at(0.5f, 0.075f), 0.025f * s, {Colors::white, PaintMode::Erase});
  return icon;
}

}  // namespace vindra
