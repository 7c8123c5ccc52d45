// Builds the fidget hand: a soft toy hand with rainbow fingers standing on a round pedestal,
// every finger a chain of rounded segments that bend at their joints.
#include "toys/Game_60/scene.h"

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/procedural/Extrusion.h"
#include "engine/procedural/ImageDraw.h"
#include "engine/procedural/Lathe.h"
#include "engine/procedural/Outlines2D.h"
#include "engine/procedural/RevolvedShapes.h"
#include "toys/Game_60/FidgetHandController.h"
#include "toys/Game_60/FingerDrum.h"
#include "toys/Game_60/HandTurn.h"
#include "toys/Kit/ToyLooks.h"
#include "toys/Kit/ToyScene.h"

namespace vindra {

namespace {

struct FingerDef {
  const char* name;
  vec3 knuckle;               // on the palm, in the hand's frame
  float splayDegrees;         // about z, outwards from straight up
  std::array<float, 3> bones;  // lengths, knuckle first; a thumb has two
  float radius;
  unsigned rgb;
  float phase;  // of its tap, after the little finger's
};

// The hand stands on its wrist: its origin is where the wrist meets the pedestal, so that its
// sway pivots there; the palm's centre is this far above.
constexpr vec3 kPalm{0, 3.05f, 0};
constexpr float kPalmTop = 1.05f;
const std::array<FingerDef, 5> kFingers{{
    {"Thumb", kPalm + vec3(-0.98f, -0.3f, -0.14f), 30, {0.7f, 0.55f, 0}, 0.29f, 0xffa98f, 0.62f},
    {"Index", kPalm + vec3(-0.8f, kPalmTop, 0), 5, {0.74f, 0.5f, 0.42f}, 0.25f, 0xffcf6e, 0.36f},
    {"Middle", kPalm + vec3(-0.27f, kPalmTop + 0.06f, 0), 0, {0.82f, 0.56f, 0.45f}, 0.26f, 0x86d9b4, 0.24f},
    {"Ring", kPalm + vec3(0.27f, kPalmTop + 0.03f, 0), -4, {0.76f, 0.52f, 0.43f}, 0.25f, 0x8fbdf2, 0.12f},
    {"Little", kPalm + vec3(0.79f, kPalmTop - 0.1f, 0), -10, {0.6f, 0.42f, 0.36f}, 0.22f, 0xbda2f2, 0},
}};

// A mitten-like outline, a little wider across the knuckles than at the wrist.
std::vector<vec2> PalmOutline() {
  std::vector<vec2> outline = RoundedRectOutline({2.3f, 2.5f}, 0.75f, 8);
  for (vec2& p : outline) p.x *= 0.9f + 0.1f * (p.y / 1.25f);
  return outline;
}

// One finger: a chain of joints, each holding a rounded bone that reaches to the next joint.
FingerDrum::Finger MakeFinger(Transform& hand, const FingerDef& def) {
  FingerDrum::Finger finger{{}, def.phase};
  auto skin = Glossy(def.name, Hex(def.rgb), 0.45f);
  Transform* parent = &hand;
  vec3 at = def.knuckle;
  for (size_t k = 0; k < def.bones.size() && def.bones[k] > 0; ++k) {
    const float length = def.bones[k];
    const float radius = def.radius * (1 - 0.07f * static_cast<float>(k));
    GameObject* joint = GameObject::Create(std::string(def.name) + "_" + std::to_string(k), parent);
    joint->transform().SetLocalPosition(at);
    if (k == 0) joint->transform().SetLocalEulerAngles({0, 0, def.splayDegrees});
    GameObject* pivot = GameObject::Create("Bend", &joint->transform());
    MeshRenderer* bone = MakeMeshObject("Bone", MakeCapsule({radius, length + 2 * radius, 24, 5}), skin,
                                        &pivot->transform());
    bone->transform().SetLocalPosition({0, length / 2, 0});
    finger.joints.emplace_back(pivot);
    parent = &pivot->transform();
    at = {0, length, 0};
  }
  return finger;
}

// The hand stands on `lean`, the wrist's joint at the top of the pedestal.
FingerDrum* MakeHand(Transform& lean) {
  GameObject* hand = GameObject::Create("Hand", &lean);
  auto* drum = hand->AddComponent<FingerDrum>();
  auto skin = Glossy("Palm", Hex(0xffc4d2), 0.45f);
  MeshRenderer* palm = MakeMeshObject("Palm", MakeExtrusion({PalmOutline(), 0.86f, 0.33f, 5}), skin, &hand->transform());
  palm->transform().SetLocalPosition(kPalm);
  MeshRenderer* pad = MakeMeshObject("PalmHeart", MakeExtrusion({HeartOutline(1.05f), 0.16f, 0.06f, 3}),
                                     Glossy("Heart", Hex(0xff9fba), 0.55f), &hand->transform());
  pad->transform().SetLocalPosition(kPalm + vec3(0.08f, -0.12f, -0.43f));
  for (const FingerDef& def : kFingers) drum->fingers.push_back(MakeFinger(hand->transform(), def));
  // An oval wrist that reaches into the pedestal, and a soft cuff round it.
  MeshRenderer* wrist = MakeMeshObject("Wrist", MakeCylinder({0.68f, 2.8f, 40}), skin, &hand->transform());
  wrist->transform().SetLocalPosition({0, 0.8f, 0});
  wrist->transform().SetLocalScale({1, 1, 0.48f});
  MeshRenderer* cuff = MakeMeshObject("Cuff", MakeTorus({0.7f, 0.19f, 40, 12}), Glossy("Cuff", Hex(0xfff8f0), 0.3f),
                                      &hand->transform());
  cuff->transform().SetLocalPosition({0, 0.8f, 0});
  cuff->transform().SetLocalScale({1, 1, 0.52f});
  return drum;
}

// A round pedestal the hand stands on: it turns with the hand.
void MakePedestal(Transform& turntable) {
  const std::vector<vec2> profile{{0, -0.45f}, {1.55f, -0.45f}, {1.7f, -0.3f}, {1.7f, -0.05f},
                                  {1.5f, 0.12f}, {0.9f, 0.2f},    {0, 0.22f}};
  MeshRenderer* pedestal =
      MakeMeshObject("Pedestal", MakeLathe({profile, {}, 40, 48}), Glossy("Pedestal", Hex(0xcfc3f2), 0.6f), &turntable);
  pedestal->transform().SetLocalPosition({0, -2.72f, 0});
}

}  // namespace

void BuildFidgetHandScene(Scene&) {
  ToyStageDef stage;
  stage.camera = {{0, 2.2f, -14.8f}, {0, 0.35f, 0}, 40, Hex(0xeef0fb)};
  stage.light = SoftLight({35, -30, 0});
  stage.backdropTop = Hex(0xe9e4ff);
  stage.backdropBottom = Hex(0xffeee8);
  Camera* camera = MakeToyStage(stage);
  MakeFloorShadow("Shadow", {0.2f, -3.19f, 0.4f}, vec2(5.2f), 0.3f);

  GameObject* turntable = GameObject::Create("Turntable");
  auto* turn = turntable->AddComponent<HandTurn>();
  GameObject* lean = GameObject::Create("Lean", &turntable->transform());
  lean->transform().SetLocalPosition({0, -2.5f, 0});
  turn->leaning = lean;
  MakeHand(lean->transform());
  MakePedestal(turntable->transform());

  auto* controller = GameObject::Create("FidgetHand")->AddComponent<FidgetHandController>();
  controller->mainCamera = camera;
  controller->audioSource = controller->gameObject().AddComponent<AudioSource>();
}

Image DrawFidgetHandIcon(int size) {
  Image icon(size, size, Colors::clear);
  const float s = static_cast<float>(size);
  FillRoundedRect(icon, vec2(0.3f, 0.12f) * s, vec2(0.72f, 0.55f) * s, 0.1f * s, {});
  const std::array<vec3, 4> fingers{{{0.355f, 0.8f, 0.042f}, {0.46f, 0.88f, 0.044f}, {0.565f, 0.86f, 0.044f},
                                     {0.665f, 0.76f, 0.04f}}};
  for (const vec3& f : fingers) DrawLine(icon, vec2(f.x, 0.45f) * s, vec2(f.x, f.y) * s, 2 * f.z * s, {});
  DrawLine(icon, vec2(0.33f, 0.3f) * s, vec2(0.17f, 0.52f) * s, 0.1f * s, {});
  // A heart on the palm, as the toy has.
  FillPolygon(icon, [&] {
    std::vector<vec2> heart = HeartOutline(0.16f * s);
    for (vec2& p : heart) p += vec2(0.51f, 0.32f) * s;
    return heart;
  }(), {Colors::white, PaintMode::Erase});
  return icon;
}

}  // namespace vindra
