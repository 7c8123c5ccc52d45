// Builds the seed toy: a watermelon slice, a papaya half and a strawberry taking turns on a soft
// board, and two tools: a rounded wooden pick and a pair of pastel jaws that snap.
#include "toys/Game_5/scene.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipCache.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/procedural/BoxShapes.h"
#include "engine/procedural/MeshMerge.h"
#include "engine/procedural/RevolvedShapes.h"
#include "toys/Game_5/FruitLooks.h"
#include "toys/Game_5/FruitScript.h"
#include "toys/Game_5/Seed.h"
#include "toys/Game_5/SeedRemoveController.h"
#include "toys/Game_5/Tools.h"
#include "toys/Kit/ToyLooks.h"
#include "toys/Kit/ToyScene.h"

namespace vindra {

namespace {

constexpr vec3 kWorkPlace{0, 0.8f, 0};
constexpr vec3 kLeft{-15, 0.8f, 0}, kRight{15, 0.8f, 0};
constexpr float kToolDepth = -1.0f;  // in front of the fruits, where its trigger meets the seeds
constexpr float kToolReach = 0.42f;  // of the trigger at the tool's tip, as big as the pick's ball

GameObject* MakeFruit(const FruitLook& look, bool first) {
  GameObject* fruit = GameObject::Create("Fruit_" + look.name);
  fruit->transform().SetPosition(kRight);  // every fruit slides in from the right, the first too
  GameObject* flesh = GameObject::Create("Flesh", &fruit->transform());
  for (const FruitLayer& layer : look.layers)
    MakeMeshObject(layer.name, layer.mesh, Glossy(look.name + " " + layer.name, layer.color, layer.gloss),
                   &flesh->transform());
  GameObject* seeds = GameObject::Create("Seeds", &fruit->transform());
  auto seedMesh = Mesh::Make(look.seed, look.name + " seed");
  auto seedMaterial = Glossy(look.name + " seed", look.seedColor, look.seedGloss);
  for (size_t i = 0; i < look.seedPlaces.size(); ++i) {
    MeshRenderer* seed = MakeMeshObject("Seed_" + std::to_string(i), seedMesh, seedMaterial, &seeds->transform());
    GameObject& go = seed->gameObject();
    go.tag = "Item";
    go.transform().SetLocalPosition(look.seedPlaces[i]);
    go.transform().SetLocalEulerAngles({0, 0, look.seedTurns[i]});
    auto* trigger = go.AddComponent<SphereCollider>();
    trigger->SetRadius(look.seedRadius);
    trigger->SetTrigger(true);
    go.AddComponent<Rigidbody>()->SetKinematic(true);
    go.AddComponent<Seed>();
  }
  auto* script = fruit->AddComponent<FruitScript>();
  script->_startVector = kWorkPlace;
  if (!first) fruit->SetActive(false);
  return fruit;
}

// The tool's tip is its origin; its trigger sits there, tagged "Tool".
GameObject* MakeToolRoot(const std::string& name) {
  GameObject* tool = GameObject::Create(name);
  tool->tag = "Tool";
  tool->transform().SetPosition({2.2f, -3.6f, kToolDepth});
  auto* tip = tool->AddComponent<SphereCollider>();
  tip->SetRadius(kToolReach);
  tip->SetTrigger(true);
  return tool;
}

// A rounded wooden pick: a soft ball tip on a slim handle leaning down to the right.
GameObject* MakePick() {
  GameObject* tool = MakeToolRoot("Tool_Pick");
  tool->AddComponent<Tool_1_Script>();
  auto wood = Glossy("Pick", Hex(0xf3d3a8), 0.35f);
  MakeMeshObject("Tip", MakeSphere({0.42f, 24, 12}), Glossy("Pick tip", Hex(0xf7b8a8), 0.5f), &tool->transform());
  MeshRenderer* handle = MakeMeshObject("Handle", MakeCapsule({0.22f, 6.2f, 16, 6}), wood, &tool->transform());
  handle->transform().SetLocalPosition({1.4f, -2.95f, 0.1f});
  handle->transform().SetLocalEulerAngles({0, 0, 25});
  MeshRenderer* grip = MakeMeshObject("Grip", MakeCapsule({0.34f, 2.2f, 16, 6}), Glossy("Pick grip", Hex(0xa8d8c8), 0.4f),
                                      &tool->transform());
  grip->transform().SetLocalPosition({2.35f, -5.0f, 0.1f});
  grip->transform().SetLocalEulerAngles({0, 0, 25});
  return tool;
}

// Two jaws hinged below the tip; shut, each turns in towards the other.
GameObject* MakeJaws(Tool_2_Script*& script) {
  GameObject* tool = MakeToolRoot("Tool_Jaws");
  script = tool->AddComponent<Tool_2_Script>();
  auto shell = Glossy("Jaws", Hex(0xb9a6ef), 0.5f);
  auto pads = Glossy("Jaw pads", Hex(0xfbe3ec), 0.4f);
  constexpr float kHinge = -3.2f, kOpen = 9 * Math::Deg2Rad;  // each jaw leans out by kOpen
  for (float side : {1.0f, -1.0f}) {
    GameObject* jaw = GameObject::Create(side > 0 ? "JawRight" : "JawLeft", &tool->transform());
    jaw->transform().SetLocalPosition({0, kHinge, 0});
    const vec2 tip = -kHinge * vec2(side * std::sin(kOpen), std::cos(kOpen));
    MeshRenderer* arm = MakeMeshObject("Arm", MakeCapsule({0.2f, -kHinge, 16, 6}), shell, &jaw->transform());
    arm->transform().SetLocalPosition({tip / 2.0f, 0});
    arm->transform().SetLocalEulerAngles({0, 0, -side * kOpen * Math::Rad2Deg});
    MeshRenderer* pad = MakeMeshObject("Pad", MakeSphere({0.27f, 16, 8}), pads, &jaw->transform());
    pad->transform().SetLocalPosition({tip - vec2(side * 0.12f, 0), 0});
    (side > 0 ? script->_right : script->_left) = jaw;
  }
  // Shut, the tips meet.
  script->_effectVectorRight = {0, 0, 8};
  script->_effectVectorLeft = {0, 0, -8};
  MeshRenderer* hinge = MakeMeshObject("Hinge", MakeSphere({0.42f, 20, 10}), shell, &tool->transform());
  hinge->transform().SetLocalPosition({0, kHinge, 0});
  MeshRenderer* handle = MakeMeshObject("Handle", MakeCapsule({0.3f, 3.2f, 16, 6}), Glossy("Jaws grip", Hex(0xffd27a), 0.4f),
                                        &tool->transform());
  handle->transform().SetLocalPosition({0, kHinge - 1.6f, 0.05f});
  return tool;
}

// A round cutting board under the fruits, standing a little back from them. Its lit rim sets it
// off from the backdrop; a soft shade as wide as the board cost a third of a frame on two cores.
void MakeBoard() {
  CylinderDef disc{.radius = 5.2f, .height = 0.7f, .segments = 64};
  const mat4 facing = glm::rotate(mat4(1), -Math::Pi / 2, vec3(1, 0, 0));
  MeshRenderer* board = MakeMeshObject("Board", TransformMesh(MakeCylinder(disc), facing), Glossy("Board", Hex(0xf5e6d3), 0.25f));
  board->transform().SetPosition({0, 0.8f, 1.0f});
  MakeMeshObject("Rim", TransformMesh(MakeTorus({.radius = 5.2f, .tubeRadius = 0.36f, .segments = 64, .tubeSegments = 12}), facing),
                 Glossy("Board rim", Hex(0xeed5ba), 0.3f), &board->transform());
}

}  // namespace

void BuildSeedScene(Scene&) {
  ToyStageDef stage;
  stage.camera = {{0, 0, -22}, {0, 0, 0}, 40, Hex(0xf3f6f0)};
  stage.backdropTop = Hex(0xeaf4ef);
  stage.backdropBottom = Hex(0xfdf0ea);
  stage.light.eulerDegrees = {30, -30, 0};
  Camera* camera = MakeToyStage(stage);
  MakeBoard();

  GameObject* root = GameObject::Create("SeedToy");
  auto* controller = root->AddComponent<SeedRemoveController>();
  controller->mainCamera = camera;
  controller->_leftVector = kLeft;
  controller->_rightVector = kRight;
  controller->_currentFruit = MakeFruit(Watermelon(), true);
  controller->fruits = {MakeFruit(Papaya(), false), MakeFruit(Strawberry(), false)};
  controller->_trans_Tool_1 = MakePick();
  Tool_2_Script* jaws = nullptr;
  controller->_trans_Tool_2 = MakeJaws(jaws);
  controller->audioSource = root->AddComponent<AudioSource>();
  controller->clipRemove = Clips::Get("seed_pluck");
  controller->clipChange = Clips::Get("whoosh");
  jaws->audioSource = controller->audioSource;
  jaws->clipSnap = Clips::Get("jaw_snap");
}

}  // namespace vindra
