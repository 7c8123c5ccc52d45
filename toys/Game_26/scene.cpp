// Builds the plate scene: a sunny tiled corner of a kitchen; a tap throws a glazed plate, saucer
// or bowl from the bottom of the screen towards the tapped spot, where it crashes into shards that
// skitter over the floor and clear away.
#include "toys/Game_26/scene.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipCache.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/procedural/BoxShapes.h"
#include "engine/procedural/Lathe.h"
#include "engine/procedural/Patterns.h"
#include "toys/Game_26/DragPlate.h"
#include "toys/Game_26/PlateDestroy.h"
#include "toys/Kit/ShatterTool.h"
#include "toys/Kit/ShatterUvMapper.h"
#include "toys/Kit/ToyLooks.h"
#include "toys/Kit/ToyScene.h"
#include "toys/Kit/ToyTrays.h"

namespace vindra {

namespace {

constexpr int kPlateLayer = 8;
constexpr int kAimLayer = 9;
constexpr float kWallZ = 6;
constexpr vec3 kThrowFrom{0, 1.2f, -7};

struct DishDef {
  std::string name;
  std::vector<vec2> profile;  // (radius, height), from the foot's centre round the outside to the top's
  unsigned glaze;
  float mass;
};

// A low foot, a shallow well and a wide rim; bowls have a deep well and a steep wall.
std::vector<DishDef> Dishes() {
  const auto plate = [](float r, float lip) {
    return std::vector<vec2>{{0, 0},           {0.42f * r, 0},   {0.45f * r, 0.04f}, {0.5f * r, 0.05f},
                             {0.93f * r, lip}, {r, lip + 0.07f}, {0.97f * r, lip + 0.1f},
                             {0.52f * r, 0.11f}, {0, 0.1f}};
  };
  return {
      {"DinnerPlate", plate(1.15f, 0.16f), 0xa9cdf2, 0.6f},
      {"SidePlate", plate(0.85f, 0.13f), 0xf6b7c6, 0.4f},
      {"Saucer", plate(0.7f, 0.16f), 0xb6e5cd, 0.3f},
      {"Bowl",
       {{0, 0}, {0.32f, 0}, {0.36f, 0.05f}, {0.62f, 0.22f}, {0.78f, 0.5f}, {0.74f, 0.53f}, {0.58f, 0.28f}, {0, 0.12f}},
       0xffdf9a, 0.45f},
  };
}

GameObject* MakeDish(const DishDef& def, const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& glaze,
                     const std::shared_ptr<Material>& porcelain, Transform* parent) {
  MeshRenderer* renderer = MakeMeshObject(def.name, mesh, glaze, parent);
  renderer->SetSharedMaterials({glaze, porcelain});
  GameObject& dish = renderer->gameObject();
  dish.SetLayer(kPlateLayer);
  auto* collider = dish.AddComponent<MeshCollider>();
  collider->SetConvex(true);
  collider->SetSharedMesh(std::make_shared<const MeshData>(MakeLathe({.profile = def.profile, .segments = 14})));
  collider->SetMaterial({.friction = 0.5f, .bounciness = 0.15f});
  auto* body = dish.AddComponent<Rigidbody>();
  body->SetMass(def.mass);
  body->SetAngularDrag(0.6f);
  // Shards at rest on the floor fall asleep soon: an awake heap costs every frame.
  body->SetSleepVelocities(0.6f, 1.5f);
  auto* tool = dish.AddComponent<ShatterTool>();
  tool->SetCuts(3);
  // The crash's burst does the flying; the plate's own motion, mostly into what it hit, only in part.
  tool->speedForce = 0.4f;
  tool->SetSendPostSplitMessage(true);
  dish.AddComponent<ShatterUvMapper>();
  dish.AddComponent<PlateDestroy>();
  return &dish;
}

std::vector<std::string> RegisterDishes() {
  auto porcelain = Glossy("Porcelain", Hex(0xfffbf4), 0.3f);
  std::vector<std::string> paths;
  for (const DishDef& def : Dishes()) {
    // Few segments: the hull's corners are what every shard collides with while it flies.
    auto mesh = Mesh::Make(MakeLathe({.profile = def.profile, .segments = 24}), def.name);
    auto glaze = Glossy(def.name + " glaze", Hex(def.glaze), 0.85f);
    paths.push_back("Game_26/" + def.name);
    Resources::Register(paths.back(), [def, mesh, glaze, porcelain](Transform* parent) {
      return MakeDish(def, mesh, glaze, porcelain, parent);
    });
  }
  return paths;
}

// A surface plates break on; `aim` ones are what a tap aims at.
void MakeSurface(const std::string& name, const vec3& size, const vec3& position, std::shared_ptr<Material> look,
                 bool aim) {
  GameObject* surface = nullptr;
  if (look) {
    surface = &MakeMeshObject(name, MakeBox({size}), std::move(look))->gameObject();
  } else {
    surface = GameObject::Create(name);
  }
  surface->transform().SetPosition(position);
  surface->tag = "Destroyer";
  if (aim) surface->SetLayer(kAimLayer);
  auto* box = surface->AddComponent<BoxCollider>();
  box->SetSize(size);
  box->SetMaterial({.friction = 0.6f});
}

// Thick, so that no shard driven into one comes out behind it.
constexpr float kThick = 4;

// A low cupboard along the wall, its worktop a place to break plates on too.
void MakeCounter() {
  const vec3 size{16, 1.5f, 1.7f};
  auto wood = Glossy("Cupboard", Hex(0xd9c8f0), 0.3f);
  MakeSurface("Cupboard", size, {0, size.y / 2, kWallZ - size.z / 2}, wood, true);
  const vec3 top{16, 0.14f, 1.85f};
  auto worktop = Glossy("Worktop", Hex(0xfff7ee), 0.5f);
  MeshRenderer* slab = MakeMeshObject("Worktop", MakeRoundedBox({top, 0.06f, 2}), worktop);
  slab->transform().SetPosition({0, size.y + top.y / 2, kWallZ - top.z / 2});
  slab->gameObject().tag = "Pickup";
  slab->gameObject().SetLayer(kAimLayer);
  slab->gameObject().AddComponent<BoxCollider>()->SetSize(top);
  for (float x : {-4.5f, -1.5f, 1.5f, 4.5f}) {
    MeshRenderer* door = MakeMeshObject("Door", MakeRoundedBox({{2.7f, 1.15f, 0.06f}, 0.05f, 2}),
                                        Glossy("Door", Hex(0xe6d9f6), 0.35f));
    door->transform().SetPosition({x, 0.72f, kWallZ - size.z - 0.02f});
    MeshRenderer* knob = MakeMeshObject("Knob", MakeRoundedBox({{0.5f, 0.08f, 0.08f}, 0.04f, 2}),
                                        Glossy("Knob", Hex(0xfff2c9), 0.6f));
    knob->transform().SetPosition({x, 1.1f, kWallZ - size.z - 0.08f});
  }
}

// A bright window over the worktop, drawn on the wall (plates break on the wall behind it).
void MakeWindow() {
  const float z = kWallZ - 0.02f;
  MeshRenderer* frame = MakeMeshObject("WindowFrame", MakeRoundedBox({{4.6f, 3.2f, 0.05f}, 0.25f, 4}),
                                       Glossy("Window frame", Hex(0xffffff), 0.4f));
  frame->transform().SetPosition({0, 4.6f, z});
  auto sky = Material::Make("Sky", Hex(0xcfe8ff), ShaderKind::Unlit);
  MeshRenderer* glass = MakeMeshObject("WindowSky", MakeRoundedBox({{4.1f, 2.7f, 0.05f}, 0.18f, 4}), sky);
  glass->transform().SetPosition({0, 4.6f, z - 0.03f});
  MeshRenderer* bar =
      MakeMeshObject("WindowBar", MakeBox({{0.12f, 2.7f, 0.05f}}), Glossy("Window bar", Hex(0xffffff), 0.4f));
  bar->transform().SetPosition({0, 4.6f, z - 0.06f});
}

void MakeKitchen() {
  auto floor = Glossy("Floor", Hex(0xffffff), 0.25f);
  floor->mainTexture =
      Texture::Make(MakeChecker({.cells = 16, .colorA = Hex(0xfdf0e4), .colorB = Hex(0xf1d9cf)}), "Floor tiles");
  MakeSurface("Floor", {16, kThick, 20}, {0, -kThick / 2, kWallZ - 10}, floor, true);
  auto wall = Glossy("Wall", Hex(0xffffff), 0.4f);
  wall->mainTexture =
      Texture::Make(MakeChecker({.cells = 12, .colorA = Hex(0xe0f2ef), .colorB = Hex(0xcde8e6)}), "Wall tiles");
  MakeSurface("Wall", {16, 12, kThick}, {0, 6, kWallZ + kThick / 2}, wall, true);
  MakeCounter();
  MakeWindow();
  // Unseen sides keep the shards in the room.
  for (float x : {-1.0f, 1.0f}) MakeSurface("Side", {kThick, 12, 20}, {x * (8 + kThick / 2), 6, kWallZ - 10}, nullptr, false);
  MakeSurface("Front", {16, 12, kThick}, {0, 6, kThrowFrom.z - 1.5f - kThick / 2}, nullptr, false);
}

void MakeThrower(Camera& camera) {
  LayerMask::SetLayerName(kPlateLayer, "Plate");
  LayerMask::SetLayerName(kAimLayer, "PlateAim");
  GameObject* holder = GameObject::Create("DragPlate");
  auto* thrower = holder->AddComponent<DragPlate>();
  const std::vector<std::string> dishes = RegisterDishes();
  thrower->lstPlates = {dishes[0], dishes[1]};
  thrower->lstPlatesShredd = {dishes[2], dishes[3]};
  thrower->posStart = kThrowFrom;
  // About 20 m/s for a throw at the wall: a plate of 0.5 kg gains (target - start) × speed / 3600 / 0.5.
  thrower->speed = 3400;
  thrower->mainCamera = &camera;
  thrower->layerCheck = LayerMask::GetMask({"PlateAim"});
  thrower->rangeCheck = 60;
  auto* crash = holder->AddComponent<AudioSource>();
  crash->clip = Clips::Get("porcelain_shatter");
  thrower->audioSource = crash;
}

}  // namespace

void BuildPlateScene(Scene&) {
  ToyStageDef stage;
  stage.camera = {{0, 5.2f, -9.5f}, {0, 2.0f, 3.0f}, 46, Hex(0xf4efe9)};
  stage.backdropTop = Hex(0xe6f1f5);
  stage.backdropBottom = Hex(0xfcefe6);
  MakeThrower(*MakeToyStage(stage));
  MakeKitchen();
  MakeHint("Tap anywhere to throw a plate");
}

}  // namespace vindra
