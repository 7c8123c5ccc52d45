// Builds the balloon pump: a floor pump whose handle strokes between two fixed heights, a hose
// to a nozzle, and the flat balloon on the nozzle, scaled about its knot as it fills.
#include "toys/Game_54/scene.h"

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipCache.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/procedural/BoxShapes.h"
#include "engine/procedural/ImageDraw.h"
#include "engine/procedural/Lathe.h"
#include "engine/procedural/RevolvedShapes.h"
#include "engine/procedural/Tube.h"
#include "toys/Game_54/FillGauge.h"
#include "toys/Game_54/PumpBallonController.h"
#include "toys/Kit/BalloonPictures.h"
#include "toys/Kit/ConfettiBurst.h"
#include "toys/Kit/ToyLooks.h"
#include "toys/Kit/ToyScene.h"

namespace vindra {

namespace {

// Builds pump, hose, stand and balloon from shared positions and wires them to a
// PumpBallonController and a FillGauge. MakePump returns the barrel's transform for the gauge to
// hang on. MakeBalloon yields two objects: the pivot, which the controller scales and the gauge
// reads, and the picture's renderer, which the controller gives new pictures. The balloon must
// therefore be made before the gauge.
constexpr float kFloorY = -3.9f;
constexpr float kPumpX = -2.3f;
// The two ends of the stroke, one unit apart; the controller moves the handle between them in
// world space.
constexpr vec3 kHandleUp{kPumpX, 1.15f, 0}, kHandleDown{kPumpX, 0.15f, 0};
constexpr vec3 kKnot{1.05f, -1.55f, -0.3f};  // where the nozzle holds the balloon
// A fresh balloon at scale 0.15 is about 1.65 by 2.06 units, and one at 0.51 about 5.6 by 7.
constexpr vec2 kPictureSize{11, 13.75f};    // the balloon at scale 1, in world units
constexpr float kStandX = kKnot.x;

Transform& MakePump() {
  auto plastic = Glossy("Pump", Hex(0x9fdfc4), 0.65f);
  auto trim = Glossy("Trim", Hex(0xfff6ea), 0.4f);
  MeshRenderer* foot = MakeMeshObject("Foot", MakeRoundedBox({{1.7f, 0.32f, 1.3f}, 0.14f, 4}), trim);
  foot->transform().SetPosition({kPumpX, kFloorY + 0.16f, 0});
  const std::vector<vec2> barrel{{0, -1.8f},   {0.5f, -1.8f}, {0.56f, -1.7f}, {0.56f, 1.58f},
                                 {0.5f, 1.7f}, {0.2f, 1.74f}, {0, 1.74f}};
  MeshRenderer* body = MakeMeshObject("Barrel", MakeLathe({barrel, {}, 40, 48}), plastic);
  // The barrel's origin is at y -1.8. Its base at -3.6 sinks slightly into the foot, whose top is
  // at -3.58, and its top ends at -0.06.
  body->transform().SetPosition({kPumpX, kFloorY + 2.1f, 0});
  MeshRenderer* band = MakeMeshObject("Band", MakeTorus({0.57f, 0.07f, 48, 12}), trim);
  band->transform().SetPosition({kPumpX, kFloorY + 0.75f, 0});
  MakeFloorShadow("PumpShadow", {kPumpX + 0.2f, kFloorY + 0.01f, 0.3f}, {3.2f, 2.2f}, 0.28f);
  return body->transform();
}

// A round dial on the barrel, green to rose, for the gauge's needle.
Image DialFace() {
  Image face(128, 128, Color(1, 1, 1, 0));
  const vec2 centre(64);
  FillCircle(face, centre, 62, {Hex(0xfffdf8)});
  for (int tick = 0; tick <= 10; ++tick) {
    const float t = tick / 10.0f;
    // The same 115 to -115 sweep as FillGauge's default needle angles, so change them together.
    // Adding 90 makes a needle turn of 0, pointing straight up, match the arc's angle. Ticks are
    // 23 degrees apart and each arc covers 24, so the colours join without gaps.
    const float degrees = 90 + Math::Lerp(115.0f, -115.0f, t);
    const Color color = Math::Lerp(Hex(0x86d9b4), Hex(0xf59ab8), t);
    DrawArc(face, centre, 46, degrees - 12, degrees + 12, 12, {color});
  }
  return face;
}

void MakeGauge(Transform& barrel, GameObject& balloon) {
  GameObject* gauge = GameObject::Create("Gauge", &barrel);
  // Towards the camera, just outside the barrel's radius of 0.56.
  gauge->transform().SetLocalPosition({0, 0.35f, -0.6f});
  auto* face = gauge->AddComponent<SpriteRenderer>();
  face->sprite = Texture::Make(DialFace(), "Dial", {true, true, false});
  face->size = vec2(0.8f);
  MeshRenderer* bezel = MakeMeshObject("Bezel", MakeTorus({0.41f, 0.05f, 40, 10}), Glossy("Bezel", Hex(0xe3e7ef), 0.9f, 0.8f),
                                       &gauge->transform());
  // The torus is made lying flat, as the barrel's band uses it; this stands it up to frame the
  // dial.
  bezel->transform().SetLocalEulerAngles({90, 0, 0});
  GameObject* needle = GameObject::Create("Needle", &gauge->transform());
  needle->transform().SetLocalPosition({0, 0, -0.03f});
  MeshRenderer* pointer = MakeMeshObject("Pointer", MakeRoundedBox({{0.06f, 0.32f, 0.03f}, 0.02f, 2}),
                                         Glossy("Needle", Hex(0x7a64c8), 0.6f), &needle->transform());
  // The needle object is the pivot that FillGauge turns. Shifting the 0.32 long pointer up by 0.12
  // leaves 0.04 of tail below that pivot and 0.28 above it.
  pointer->transform().SetLocalPosition({0, 0.12f, 0});
  // The default scales stay in force: 0.15 equals kFreshScale and 0.51 is the scale after three
  // strokes. Changing the controller's dip, swell or fresh scale means setting these too.
  auto* fill = gauge->AddComponent<FillGauge>();
  fill->balloon = &balloon;
  fill->needle = needle;
}

// The handle: a T-grip on a rod that slides into the barrel.
GameObject* MakeHandle() {
  GameObject* handle = GameObject::Create("Handle");
  handle->transform().SetPosition(kHandleUp);
  MeshRenderer* rod = MakeMeshObject("Rod", MakeCylinder({0.11f, 3.2f, 24}), Glossy("Rod", Hex(0xe3e7ef), 0.9f, 0.8f),
                                     &handle->transform());
  // The rod hangs from the handle's origin, its lower end 3.2 below. That end is at y -2.05 with
  // the handle up and -3.05 with it down, inside the barrel both times.
  rod->transform().SetLocalPosition({0, -1.6f, 0});
  MeshRenderer* grip = MakeMeshObject("Grip", MakeCapsule({0.22f, 1.7f, 32, 8}), Glossy("Grip", Hex(0xf7a8c4), 0.5f),
                                      &handle->transform());
  // With the handle down, the grip's underside is at 0.15 + 0.1 - 0.22 = 0.03, just clear of the
  // barrel's top at -0.06.
  grip->transform().SetLocalPosition({0, 0.1f, 0});
  grip->transform().SetLocalEulerAngles({0, 0, 90});
  return handle;
}

// From the foot of the pump along the floor to the foot of the stand that holds the nozzle up
// under the balloon.
void MakeHoseAndStand() {
  const vec3 from{kPumpX + 0.45f, kFloorY + 0.38f, 0.05f}, to{kStandX - 0.3f, kFloorY + 0.3f, 0.05f};
  std::vector<vec3> path;
  for (int i = 0; i <= 32; ++i) {
    // The sine is zero at both ends, so the hose still meets pump and stand; half way it is 0.14
    // lower and 0.7 nearer the camera.
    const float t = i / 32.0f;
    // Sagging onto the floor and bulging towards the camera on its way.
    path.push_back(glm::mix(from, to, t) + vec3(0, -0.14f * std::sin(Math::Pi * t), -0.7f * std::sin(Math::Pi * t)));
  }
  MakeMeshObject("Hose", MakeTube({path, 0.13f, 16}), Glossy("Hose", Hex(0xc7b2f4), 0.55f));
  const std::vector<vec2> stand{{0, 0},          {0.62f, 0},       {0.66f, 0.08f}, {0.6f, 0.2f},
                                {0.2f, 0.3f},    {0.17f, 1.6f},    {0.24f, 1.75f}, {0.17f, 1.9f},
                                {0.1f, 2.3f},    {0.09f, 2.35f},   {0, 2.35f}};
  MeshRenderer* column = MakeMeshObject("Stand", MakeLathe({stand, {}, 40, 40}), Glossy("Stand", Hex(0xfff6ea), 0.5f));
  // The profile is 2.35 high, so standing on the floor at -3.9 its tip reaches -1.55, the height
  // of kKnot. Moving the floor or the knot means reshaping the stand.
  column->transform().SetPosition({kStandX, kFloorY, 0.1f});
  MakeFloorShadow("StandShadow", {kStandX + 0.15f, kFloorY + 0.01f, 0.3f}, {2.0f, 1.4f}, 0.25f);
  MakeFloorShadow("HoseShadow", {(kPumpX + kStandX) / 2, kFloorY + 0.01f, -0.3f}, {3.6f, 1.3f}, 0.14f);
}

// The balloon: its object sits at the knot, so that it fills up and away from the nozzle.
SpriteRenderer* MakeBalloon(GameObject*& pivot) {
  pivot = GameObject::Create("Balloon");
  pivot->transform().SetPosition(kKnot);
  pivot->transform().SetLocalScale(vec3(PumpBallonController::kFreshScale));
  GameObject* picture = GameObject::Create("Picture", &pivot->transform());
  // Lifts the picture until its knot lies on the pivot. The knot's height is a share of the
  // picture from its bottom edge: a share of 0.1 would give a lift of 0.4 * 13.75 = 5.5. The
  // pivot's scale shrinks this offset too, so the knot stays put at any size.
  picture->transform().SetLocalPosition({0, (0.5f - kBalloonLayout.knot.y) * kPictureSize.y, 0});
  auto* sprite = picture->AddComponent<SpriteRenderer>();
  // No picture is set here; the controller picks one in its Start.
  sprite->size = kPictureSize;
  return sprite;
}

// Confetti where the balloon's middle is when it bursts.
ParticleSystem* MakeBurst() {
  ParticleSystem* burst = MakeConfettiBurst("BurstEffect", {.count = 70, .speed = 7, .size = 0.3f, .spread = 2.0f});
  // The burst waits for BurstCheck to replay it.
  burst->playOnAwake = false;
  burst->sortingOrder = 10;
  // 0.51 is the scale at which the third stroke bursts the balloon, so the confetti starts from
  // the middle of the full-grown body.
  const float middle = (kBalloonLayout.bodyCentre.y - kBalloonLayout.knot.y) * kPictureSize.y * 0.51f;
  burst->transform().SetPosition(kKnot + vec3(0, middle, -0.2f));
  burst->gameObject().SetActive(true);
  return burst;
}

}  // namespace

void BuildBalloonPumpScene(Scene&) {
  ToyStageDef stage;
  stage.camera = {{0, 2.4f, -18.5f}, {0.05f, 0.8f, 0}, 40, Hex(0xeef0fb)};
  stage.light = SoftLight({38, -28, 0});
  stage.backdropTop = Hex(0xdcecff);
  stage.backdropBottom = Hex(0xffeef2);
  MakeToyStage(stage);
  Transform& barrel = MakePump();
  MakeHoseAndStand();
  const std::array<CloudDef, 3> clouds{{{{-2.4f, 5.2f, 6}, 6}, {{3.0f, 3.4f, 6}, 5.5f}, {{-0.6f, 1.4f, 8}, 7}}};
  MakeClouds(clouds);

  GameObject* root = GameObject::Create("BalloonPump");
  auto* controller = root->AddComponent<PumpBallonController>();
  controller->posStart = kHandleUp;
  controller->posEnd = kHandleDown;
  controller->_handPump = MakeHandle();
  GameObject* balloon = nullptr;
  // Fills in balloon as well, which the next lines use.
  controller->_spriteRenderer = MakeBalloon(balloon);
  controller->_ballonTrans = balloon;
  MakeGauge(barrel, *balloon);
  controller->_parEffect = MakeBurst();
  const std::vector<BalloonPicture> pictures = MakeBalloonPictures(false);
  controller->sprites = PicturesOf(pictures);
  // Taken from the same list and in the same order as sprites, so that a picture and its rubber
  // colour share an index.
  for (const BalloonPicture& picture : pictures) controller->rubberColors.push_back(picture.color);
  controller->audioSource = root->AddComponent<AudioSource>();
  // The name must match the recipe in PumpSounds.
  controller->audioClipPump = Clips::Get("pump_air");
  controller->audioClipBroken = Clips::Get("balloon_pop");
}

// Positions and widths are shares of the size, so the icon scales as a whole. Heights run up from
// the bottom: the foot starts at 0.1 and the grip lies at 0.76.
Image DrawBalloonPumpIcon(int size) {
  Image icon(size, size, Colors::clear);
  const float s = static_cast<float>(size);
  // The pump on the left, a balloon on the right, the hose between them.
  FillRoundedRect(icon, vec2(0.17f, 0.16f) * s, vec2(0.33f, 0.6f) * s, 0.04f * s, {});
  DrawLine(icon, vec2(0.25f, 0.6f) * s, vec2(0.25f, 0.74f) * s, 0.035f * s, {});
  DrawLine(icon, vec2(0.13f, 0.76f) * s, vec2(0.37f, 0.76f) * s, 0.06f * s, {});
  FillRoundedRect(icon, vec2(0.1f, 0.1f) * s, vec2(0.4f, 0.17f) * s, 0.03f * s, {});
  const std::array<vec2, 4> hose{vec2(0.33f, 0.2f) * s, vec2(0.5f, 0.12f) * s, vec2(0.66f, 0.14f) * s,
                                 vec2(0.68f, 0.3f) * s};
  DrawPolyline(icon, hose, 0.035f * s, {});
  FillBalloonSilhouette(icon, vec2(0.68f, 0.6f) * s, 0.2f * s);
  return icon;
}

}  // namespace vindra
