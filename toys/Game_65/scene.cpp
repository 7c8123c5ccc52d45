// Builds the shredder scene: a chunky pastel shredder on a desk, its wide mouth open on top with
// two toothed rollers turning inside and a clear bin below; a sheet of paper, a card, a can or a
// carton lies in front of it, to be picked up, dragged over the mouth and dropped in.
#include "toys/Game_65/scene.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipCache.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/procedural/BoxShapes.h"
#include "engine/procedural/ImageDraw.h"
#include "engine/procedural/MeshMerge.h"
#include "engine/procedural/Patterns.h"
#include "engine/procedural/RevolvedShapes.h"
#include "engine/procedural/Sprites.h"
#include "toys/Game_65/ShredGround.h"
#include "toys/Game_65/ShredObject.h"
#include "toys/Game_65/ShredRotate.h"
#include "toys/Game_65/ShreddingController.h"
#include "toys/Kit/ShatterTool.h"
#include "toys/Kit/ShatterUvMapper.h"
#include "toys/Kit/ToyLooks.h"
#include "toys/Kit/ToyScene.h"
#include "toys/Kit/ToyTrays.h"

namespace vindra {

namespace {

constexpr int kShredLayer = 8;
// The shredder stands on the desk with its mouth's centre here, the chute inside it 4.2 wide
// (x) and 2.2 deep (z), the rollers at kRollerHeight and the bin below them, behind a clear front.
constexpr vec3 kMouth{0, 2.6f, 2.2f};
constexpr vec2 kChute{4.2f, 2.2f};
constexpr float kRollerHeight = 1.75f;

struct ShreddableDef {
  std::string name;
  MeshData mesh;
  MeshData collider;
  unsigned outside, inside;  // the surface and what a tear lays open
  Image print;               // printed on the surface: lines, dots, stripes
  vec3 euler;                // how it lies on the desk
  float mass;
  std::string clip;
};

// Notebook paper: pale blue lines and a rose margin.
Image RuledPaper() {
  Image paper(128, 128, Hex(0xfffdf8));
  for (int line = 1; line < 12; ++line)
    FillRoundedRect(paper, {0, line * 10.5f}, {128, line * 10.5f + 1.2f}, 0, {Hex(0xb9d3ee)});
  FillRoundedRect(paper, {18, 0}, {19.5f, 128}, 0, {Hex(0xf4aab8)});
  return paper;
}

std::vector<ShreddableDef> Shreddables() {
  const MeshData sheet = MakeBox({{1.5f, 0.025f, 2.0f}});
  const MeshData card = MakeRoundedBox({{1.2f, 0.06f, 0.82f}, 0.025f, 2});
  const MeshData can = MakeCylinder({.radius = 0.32f, .height = 0.95f, .segments = 20});
  const MeshData carton = MakeRoundedBox({{0.95f, 0.6f, 0.72f}, 0.05f, 2});
  return {
      {"Sheet", sheet, sheet, 0xffffff, 0xf1ece0, RuledPaper(), {0, 12, 0}, 0.2f, "paper_shred"},
      {"Card", card, card, 0xffffff, 0xfff3f5,
       MakeDots({.repeats = {5, 4}, .radius = 0.22f, .dotColor = Hex(0xfff4f7), .background = Hex(0xf4a9bd)}),
       {0, -8, 0}, 0.25f, "card_shred"},
      {"Can", can, MakeCylinder({.radius = 0.32f, .height = 0.95f, .segments = 10}), 0xffffff, 0xe8eef5,
       MakeStripes({.repeats = {0, 3}, .fraction = 0.7f, .colorA = Hex(0x9fc6f0), .colorB = Hex(0xfff6e8)}),
       {0, 20, 90}, 0.3f, "can_crunch"},
      {"Carton", carton, carton, 0xffffff, 0xf7e6cf,
       MakeStripes({.repeats = {0, 5}, .fraction = 0.8f, .colorA = Hex(0xe3bf93), .colorB = Hex(0xd9ad7c)}),
       {0, -15, 0}, 0.3f, "card_shred"},
  };
}

GameObject* MakeShreddable(const ShreddableDef& def, const std::shared_ptr<Mesh>& mesh,
                           const std::shared_ptr<Material>& outside, const std::shared_ptr<Material>& inside,
                           Transform* parent) {
  MeshRenderer* renderer = MakeMeshObject(def.name, mesh, outside, parent);
  renderer->SetSharedMaterials({outside, inside});
  GameObject& object = renderer->gameObject();
  object.SetLayer(kShredLayer);
  object.transform().SetEulerAngles(def.euler);
  auto* collider = object.AddComponent<MeshCollider>();
  collider->SetConvex(true);
  collider->SetSharedMesh(std::make_shared<const MeshData>(def.collider));
  auto* body = object.AddComponent<Rigidbody>();
  body->SetKinematic(true);  // lying out, and while held
  body->SetMass(def.mass);
  body->SetAngularDrag(0.5f);
  body->SetSleepVelocities(0.4f, 1.0f);
  auto* tool = object.AddComponent<ShatterTool>();
  tool->speedForce = 1;
  tool->SetSendPostSplitMessage(true);
  object.AddComponent<ShatterUvMapper>()->mapper = PlanarUvMapper(0.5f);
  object.AddComponent<ShredObject>()->_clipDemolition = Clips::Get(def.clip);
  return &object;
}

std::vector<std::string> RegisterShreddables() {
  std::vector<std::string> paths;
  for (const ShreddableDef& def : Shreddables()) {
    auto mesh = Mesh::Make(def.mesh, def.name);
    auto outside = Glossy(def.name, Hex(def.outside), 0.35f);
    outside->mainTexture = Texture::Make(def.print, def.name + " print");
    auto inside = Glossy(def.name + " inside", Hex(def.inside), 0.15f);
    paths.push_back("Game_65/" + def.name);
    Resources::Register(paths.back(), [def, mesh, outside, inside](Transform* parent) {
      return MakeShreddable(def, mesh, outside, inside, parent);
    });
  }
  Resources::Register("Game_65/ShredContainer", [](Transform* parent) { return GameObject::Create("ShredContainer", parent); });
  return paths;
}

// A wall of the shredder that pieces bounce off.
MeshRenderer* MakeWall(const std::string& name, const vec3& size, const vec3& position,
                       const std::shared_ptr<Material>& look, float radius = 0.08f) {
  MeshRenderer* wall = MakeMeshObject(name, MakeRoundedBox({size, radius, 2}), look);
  wall->transform().SetPosition(position);
  wall->gameObject().AddComponent<BoxCollider>()->SetSize(size);
  return wall;
}

// A roller along x: a steel core with toothed cutters in two colours, so that its turning shows.
MeshData RollerMesh() {
  const MeshData core = MakeCylinder({.radius = 0.18f, .height = 4.0f, .segments = 16});
  const MeshData cutter = MakeCylinder({.radius = 0.3f, .height = 0.12f, .segments = 16});
  const MeshData tooth = MakeBox({{0.12f, 0.11f, 0.1f}});
  std::vector<MeshPart> parts{{core, glm::rotate(mat4(1), Math::Pi / 2, vec3(0, 0, 1)), Hex(0xdfe6ef)}};
  for (int i = 0; i < 11; ++i) {
    const float x = -1.8f + 0.36f * static_cast<float>(i);
    const Color tint = i % 2 ? Hex(0xf4a7b9) : Hex(0xb9a7ee);
    const mat4 at = glm::translate(mat4(1), vec3(x, 0, 0));
    parts.push_back({cutter, at * glm::rotate(mat4(1), Math::Pi / 2, vec3(0, 0, 1)), tint});
    for (int k = 0; k < 6; ++k) {
      const float angle = Math::Pi / 3 * static_cast<float>(k) + 0.3f * static_cast<float>(i);
      parts.push_back({tooth, at * glm::rotate(mat4(1), angle, vec3(1, 0, 0)) * glm::translate(mat4(1), vec3(0, 0.32f, 0)),
                       tint});
    }
  }
  return MergeMeshes(parts);
}

void MakeRollers() {
  auto steel = Glossy("Roller", Hex(0xffffff), 0.7f, 0.4f);
  auto mesh = Mesh::Make(RollerMesh(), "Roller");
  for (float side : {-1.0f, 1.0f}) {
    MeshRenderer* roller = MakeMeshObject(side < 0 ? "RollerFront" : "RollerBack", mesh, steel);
    roller->transform().SetPosition({kMouth.x, kRollerHeight, kMouth.z + 0.29f * side});
    // They turn towards each other at the top, drawing paper down between them.
    roller->gameObject().AddComponent<ShredRotate>()->_speed = 240 * side;
  }
}

// The mouth, where an object is "in the middle", and the blades between the rollers.
void MakeVolumes() {
  GameObject* mouth = GameObject::Create("Mouth");
  mouth->tag = "Player";
  const float mouthBottom = kRollerHeight - 0.2f, mouthTop = kMouth.y + 0.6f;
  mouth->transform().SetPosition({kMouth.x, (mouthBottom + mouthTop) / 2, kMouth.z});
  auto* inside = mouth->AddComponent<BoxCollider>();
  inside->SetSize({kChute.x, mouthTop - mouthBottom, kChute.y});
  inside->SetTrigger(true);
  GameObject* blades = GameObject::Create("Blades");
  blades->tag = "Tool";
  blades->transform().SetPosition({kMouth.x, kRollerHeight, kMouth.z});
  auto* edge = blades->AddComponent<BoxCollider>();
  edge->SetSize({kChute.x - 0.2f, 0.3f, 0.9f});
  edge->SetTrigger(true);
}

void MakeShredder() {
  auto body = Glossy("Shredder", Hex(0xbfe8d8), 0.45f);
  auto trim = Glossy("Shredder trim", Hex(0xc9bdf0), 0.45f);
  const float height = kMouth.y, wall = 0.3f;
  const float halfX = kChute.x / 2 + wall / 2, halfZ = kChute.y / 2 + wall / 2;
  MakeWall("SideLeft", {wall, height, kChute.y + 2 * wall}, {kMouth.x - halfX, height / 2, kMouth.z}, body, 0.12f);
  MakeWall("SideRight", {wall, height, kChute.y + 2 * wall}, {kMouth.x + halfX, height / 2, kMouth.z}, body, 0.12f);
  MakeWall("Back", {kChute.x + 0.02f, height, wall}, {kMouth.x, height / 2, kMouth.z + halfZ}, body, 0.12f);
  // A clear front: the rollers at work and the shreds piling up in the bin all show.
  auto clear = Material::Make("Clear front", Color(0.86f, 0.94f, 1.0f, 0.3f));
  clear->blend = BlendMode::Alpha;
  clear->SetFloat("_Glossiness", 0.9f);
  MakeWall("ClearFront", {kChute.x + 0.02f, height, 0.06f}, {kMouth.x, height / 2, kMouth.z - halfZ}, clear, 0.02f);
  MakeWall("BinFloor", {kChute.x, 0.12f, kChute.y}, {kMouth.x, 0.06f, kMouth.z}, trim, 0.04f);
  // A power light and a switch on the lip.
  const float lipFront = kMouth.z - halfZ - 0.02f;
  MakeMeshObject("PowerLight", MakeSphere({.radius = 0.07f, .segments = 12, .rings = 8}),
                 Material::Make("Power light", Hex(0x8fe3a8), ShaderKind::Unlit))
      ->transform()
      .SetPosition({kMouth.x + 1.7f, height + 0.17f, lipFront});
  MakeMeshObject("Switch", MakeRoundedBox({{0.42f, 0.1f, 0.22f}, 0.05f, 3}), Glossy("Switch", Hex(0xf4a7b9), 0.5f))
      ->transform()
      .SetPosition({kMouth.x + 1.25f, height + 0.2f, lipFront});
  // A soft lip round the mouth.
  const float lip = 0.16f;
  for (float side : {-1.0f, 1.0f}) {
    MakeMeshObject("Lip", MakeRoundedBox({{kChute.x + 4 * wall, lip, 0.34f}, 0.08f, 3}), trim)
        ->transform()
        .SetPosition({kMouth.x, height + lip / 2, kMouth.z + side * (halfZ + 0.02f)});
    MakeMeshObject("Lip", MakeRoundedBox({{0.34f, lip, kChute.y + 4 * wall}, 0.08f, 3}), trim)
        ->transform()
        .SetPosition({kMouth.x + side * (halfX + 0.02f), height + lip / 2, kMouth.z});
  }
  MakeRollers();
  MakeVolumes();
}

void MakeDesk() {
  auto wood = Glossy("Desk", Hex(0xffffff), 0.25f);
  wood->mainTexture = Texture::Make(
      MakeStripes({.repeats = {0, 18}, .fraction = 0.5f, .colorA = Hex(0xf6e3cc), .colorB = Hex(0xf0d9bf)}), "Desk grain");
  const vec3 size{14, 1, 12};
  MeshRenderer* desk = MakeMeshObject("Desk", MakeBox({size}), wood);
  desk->transform().SetPosition({0, -size.y / 2, 1});
  desk->gameObject().AddComponent<BoxCollider>()->SetSize(size);
  desk->gameObject().AddComponent<ShredGround>();
}

void MakeController(Camera& camera) {
  LayerMask::SetLayerName(kShredLayer, "Shred");
  GameObject* holder = GameObject::Create("ShreddingController");
  auto* controller = holder->AddComponent<ShreddingController>();
  controller->_audioSource = holder->AddComponent<AudioSource>();
  controller->_mainCamera = &camera;
  controller->_rangeCheck = 40;
  controller->_layerCheck = LayerMask::GetMask({"Shred"});
  controller->shreddingObjs = RegisterShreddables();
  controller->_parentTrans = "Game_65/ShredContainer";
  controller->speedMove = 0.5f;  // about finger for finger at the carrying height
  controller->pointStart = MakeMarker("PointStart", {0, 0.35f, -1.7f});
  controller->pointDragDefault = MakeMarker("PointDragDefault", {0, 3.2f, -0.6f});
  controller->pointBotLeft = MakeMarker("PointBotLeft", {-2.3f, 0, -2.4f});
  controller->pointTopRight = MakeMarker("PointTopRight", {2.3f, 0, 3.0f});
}

}  // namespace

void BuildShredderScene(Scene&) {
  ToyStageDef stage;
  stage.camera = {{0, 8.8f, -7.0f}, {0, 1.0f, 1.0f}, 44, Hex(0xf3eef6)};
  stage.backdropTop = Hex(0xe7e2f7);
  stage.backdropBottom = Hex(0xfdeee2);
  MakeController(*MakeToyStage(stage));
  MakeDesk();
  MakeShredder();
  MakeHint("Pick it up and drop it in the shredder", HintPlace::UnderOverlay);
}

}  // namespace vindra
