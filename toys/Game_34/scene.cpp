// Builds the light-bulb scene: glowing bulbs arc up from both lower corners across a dusky sky;
// a tap pops one in a burst of glass and a flash, and the counter at the top keeps the score.
#include "toys/Game_34/scene.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipCache.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/procedural/ImageDraw.h"
#include "engine/procedural/Lathe.h"
#include "engine/procedural/PlaneMesh.h"
#include "engine/procedural/RevolvedShapes.h"
#include "engine/procedural/Sprites.h"
#include "engine/ui/Canvas.h"
#include "toys/Game_34/BulbBreath.h"
#include "toys/Game_34/BulbIcon.h"
#include "toys/Game_34/LightBulb.h"
#include "toys/Game_34/LightBulbController.h"
#include "toys/Kit/ToyLooks.h"
#include "toys/Kit/ToyScene.h"
#include "toys/Kit/ToyTrays.h"

namespace vindra {

namespace {

// Two factories are registered with Resources by name, one for a bulb and one for its burst, and
// the controller is handed those names with its spawn points, launch range, camera, counter and
// sound. The stage is made first, because the controller needs the camera it returns. The glass,
// base and halo meshes, the bulb materials and the burst textures are made once at registration
// and shared by what the factories build. The bulb's layer and mass also shape the controller's
// setup, so both sides read them from the same constants.
constexpr int kBulbLayer = 8;
constexpr float kBulbMass = 0.1f;

// The globe and its neck, about the y axis, the neck's end at the origin.
MeshData GlassMesh() {
  std::vector<vec2> profile{{0.16f, 0}};
  for (int i = 0; i <= 14; ++i) {
    const float a = -1.15f + 4.29f * static_cast<float>(i) / 14;  // up the globe's side to its top
    profile.push_back({0.42f * std::cos(a * 0.5f + 0.6f), 0.72f + 0.42f * std::sin(a * 0.5f + 0.6f)});
  }
  profile.push_back({0, 1.14f});
  return MakeLathe({.profile = profile, .segments = 24});
}

// The screw base: ridges of metal below the glass, ending in a small contact.
MeshData BaseMesh() {
  // The profile starts and ends on the axis (radius 0), which closes the base at the bottom and
  // the top.
  std::vector<vec2> profile{{0, -0.42f}, {0.07f, -0.42f}, {0.11f, -0.36f}};
  for (int i = 0; i < 4; ++i) {
    // Each turn adds a crest and then a groove: the first pair sits at y -0.3 and -0.263, the last
    // at -0.075 and -0.038, just under the rim at 0.
    const float y = -0.3f + 0.075f * i;
    profile.push_back({0.165f, y});
    profile.push_back({0.145f, y + 0.037f});
  }
  // The rim is a hair wider than the glass neck, 0.165 against 0.16 at the same height, so the
  // metal covers the joint.
  profile.push_back({0.165f, 0.0f});
  profile.push_back({0, 0.02f});
  return MakeLathe({.profile = profile, .segments = 18});
}

// The parts that all bulbs have in common. Copying this struct copies only the pointers, so a
// change to one of these materials shows on each bulb that still uses it.
struct BulbLook {
  std::shared_ptr<Mesh> glass, base, halo;
  std::shared_ptr<Material> glassLook, metal, filament, haloLook;
};

GameObject* MakeBulb(const BulbLook& look) {
  GameObject* bulb = GameObject::Create("LightBulb");
  bulb->SetLayer(kBulbLayer);
  bulb->transform().SetEulerAngles({0, 0, 18});
  MeshRenderer* halo = MakeMeshObject("Halo", look.halo, look.haloLook, &bulb->transform());
  halo->transform().SetLocalPosition({0, 0.68f, 0.5f});  // behind the globe, facing the camera
  MeshRenderer* glass = MakeMeshObject("Glass", look.glass, look.glassLook, &bulb->transform());
  MakeMeshObject("Base", look.base, look.metal, &bulb->transform());
  // Unlike the other three meshes, the coil is not in BulbLook: its torus is generated again for
  // each bulb.
  MeshRenderer* coil = MakeMeshObject("Filament", MakeTorus({.radius = 0.09f, .tubeRadius = 0.018f, .segments = 14,
                                                             .tubeSegments = 6}),
                                      look.filament, &bulb->transform());
  coil->transform().SetLocalPosition({0, 0.62f, 0});
  coil->transform().SetLocalEulerAngles({90, 0, 0});
  // Generous, from the screw to the top: a quick tap anywhere on the bulb counts.
  auto* hull = bulb->AddComponent<CapsuleCollider>();
  hull->SetRadius(0.48f);
  // Half the height either side of the centre reaches from -0.465 to 1.185, just past the contact
  // at -0.42 and the top of the glass at 1.14. The radius of 0.48 likewise exceeds the globe's
  // 0.42.
  hull->SetHeight(1.65f);
  hull->SetCenter({0, 0.36f, 0});
  auto* body = bulb->AddComponent<Rigidbody>();
  body->SetMass(kBulbMass);
  body->SetAngularDrag(0.3f);
  bulb->AddComponent<LightBulb>();
  auto* glow = bulb->AddComponent<BulbBreath>();
  // BulbBreath works on these two renderers, so they are handed over here rather than looked up by
  // name.
  glow->glass = glass;
  glow->halo = halo;
  return bulb;
}

// Makes the shared look once, registers the factory and returns the name to spawn it by. The
// returned name must stay the same as the registered one.
std::string RegisterBulb() {
  BulbLook look;
  look.glassLook = Material::Make("Bulb glass", Color(1.0f, 0.95f, 0.78f, 0.72f));
  look.glassLook->blend = BlendMode::Alpha;
  look.glassLook->SetFloat("_Glossiness", 0.95f);
  look.metal = Glossy("Bulb base", Hex(0xe9dcc0), 0.7f, 0.6f);
  look.filament = Material::Make("Filament", Hex(0xfff1c4), ShaderKind::Unlit);
  look.haloLook = Material::Make("Bulb halo", Color(1, 0.86f, 0.55f, 0.55f), ShaderKind::Unlit);
  look.haloLook->blend = BlendMode::Alpha;
  look.haloLook->mainTexture = Texture::Make(MakeGlowSprite({64, Colors::white, 1.6f}), "Bulb halo");
  look.glass = Mesh::Make(GlassMesh(), "Bulb glass");
  look.base = Mesh::Make(BaseMesh(), "Bulb base");
  look.halo = Mesh::Make(MakePlane({.size = vec2(2.2f), .segments = ivec2(1), .facing = PlaneFacing::Front}), "Bulb halo");
  // The look is captured by value, so its shared pointers keep the meshes and materials alive
  // after this function returns. The factory ignores the transform it is given, so MakeBulb's
  // result has no parent set here.
  Resources::Register("Game_34/LightBulb", [look](Transform*) { return MakeBulb(look); });
  return "Game_34/LightBulb";
}

// A sliver of glass, white on transparent, tinted by each particle.
Image ShardSprite() {
  Image image(32, 32, Colors::clear);
  const std::array<vec2, 4> shard{{{14, 2}, {22, 12}, {17, 30}, {9, 16}}};
  FillPolygon(image, shard, {Colors::white}, 0.5f);
  return image;
}

// Sets up what both bursts share and leaves count, speed, size and colour to the caller. The
// material is new on each call, while the sprite texture is shared between bursts.
ParticleSystem* AddBurst(GameObject& holder, const std::string& name, std::shared_ptr<Texture> sprite) {
  GameObject* child = GameObject::Create(name, &holder.transform());
  auto* burst = child->AddComponent<ParticleSystem>();
  auto look = Material::Make(name, Colors::white, ShaderKind::Unlit);
  look->blend = BlendMode::Alpha;
  look->mainTexture = std::move(sprite);
  burst->SetSharedMaterial(look);
  burst->playOnAwake = false;
  burst->looping = false;
  // With no steady rate, no looping and no play on awake, particles come only from the burst list
  // the caller fills in, and only once the system is played.
  burst->rateOverTime = 0;
  burst->duration = 0.1f;
  return burst;
}

std::string RegisterBurst() {
  auto shard = Texture::Make(ShardSprite(), "Glass shard");
  auto glow = Texture::Make(MakeGlowSprite({64, Colors::white, 2.2f}), "Bulb flash");
  Resources::Register("Game_34/GlassBurst", [shard, glow](Transform*) {
    GameObject* holder = GameObject::Create("GlassBurst");
    ParticleSystem* glass = AddBurst(*holder, "Glass", shard);
    glass->bursts = {{0, 34}};
    glass->startLifetime = {0.7f, 1.3f};
    glass->startSpeed = {2.5f, 6.5f};
    glass->startSize = {0.08f, 0.22f};
    glass->startColorA = Color(1, 1, 1, 0.95f);
    glass->startColorB = Color(0.85f, 0.93f, 1, 0.85f);
    glass->gravityModifier = 1.1f;
    glass->drag = 0.6f;
    glass->radius = 0.25f;
    ParticleSystem* flash = AddBurst(*holder, "Flash", glow);
    flash->bursts = {{0, 3}};
    // The flash is gone within 0.32 s, while the shards last at least 0.7 s, so the glass is still
    // flying after the light has faded.
    flash->startLifetime = {0.22f, 0.32f};
    flash->startSpeed = {0, 0.3f};
    flash->startSize = {1.6f, 2.4f};
    flash->startColorA = Color(1, 0.9f, 0.6f, 0.9f);
    flash->startColorB = Color(1, 0.97f, 0.85f, 0.8f);
    flash->endSize = 1.5f;
    flash->radius = 0.05f;
    return holder;
  });
  return "Game_34/GlassBurst";
}

// The yaw picks the side: a pitch of -82 leaves forward 8 degrees off vertical, about 0.99 up and
// 0.14 sideways. With yaw 90 the sideways part points to +x, with -90 to -x, so each spawn must
// get the yaw that faces the middle.
GameObject* MakeSpawn(const std::string& name, const vec3& position, float inward) {
  GameObject* spawn = GameObject::Create(name);
  spawn->transform().SetPosition(position);
  // Forward points up and a little inwards.
  spawn->transform().SetEulerAngles({-82, inward, 0});
  return spawn;
}

void MakeController(Camera& camera) {
  // The layer needs its name before GetMask looks up "Bulb" below, or the mask could not be
  // resolved to the layer the bulbs are on.
  LayerMask::SetLayerName(kBulbLayer, "Bulb");
  GameObject* holder = GameObject::Create("LightBulbController");
  auto* controller = holder->AddComponent<LightBulbController>();
  controller->leftSpawn = MakeSpawn("LeftSpawn", {-2.3f, -6, 0}, 90);
  controller->rightSpawn = MakeSpawn("RightSpawn", {2.3f, -6, 0}, -90);
  // 12 to 14 m/s up and over the middle for a bulb of kBulbMass: Δv = F · dt / m.
  controller->minSpeed = 12 * kBulbMass * 60;
  // The fields therefore hold forces of 72 and 84, not speeds: 84 applied for one step of 1/60 s
  // to 0.1 kg gives 14 m/s. A different physics step would need a different factor than 60.
  controller->maxSpeed = 14 * kBulbMass * 60;
  // Both calls register a factory and give back its name, so the controller has something to spawn
  // as soon as these fields are set.
  controller->pf_lightBulb = RegisterBulb();
  controller->pf_parShatter = RegisterBurst();
  controller->mainCamera = &camera;
  controller->layerCheck = LayerMask::GetMask({"Bulb"});
  controller->numberText = MakeCounterPill(CreateCanvas("CounterCanvas")->transform(), "numberText",
                                           CounterPicture{DrawBulbIcon(96), Hex(0xf4c562)});
  controller->audioSource = holder->AddComponent<AudioSource>();
  controller->audio_Shatter = Clips::Get("bulb_pop");
}

}  // namespace

void BuildBulbScene(Scene&) {
  ToyStageDef stage;
  stage.camera = {{0, 0.4f, -11}, {0, 0.4f, 0}, 48, Hex(0x3d3a5c)};
  stage.light = {.eulerDegrees = {40, -25, 0}, .color = Hex(0xfff1dc), .intensity = 0.9f, .ambient = Hex(0x8a86b8)};
  stage.backdropTop = Hex(0x7f86c9);
  stage.backdropBottom = Hex(0xf2b8b5);
  MakeController(*MakeToyStage(stage));
}

}  // namespace vindra
