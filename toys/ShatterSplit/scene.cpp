// Builds the shatter scene: a calm tabletop with a glazed jar, a standing tile and a crystal, which a
// tap shatters at the tapped point and a drawn line splits; the pieces tumble with physics.
#include "toys/ShatterSplit/scene.h"

#include "engine/audio/ClipCache.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/procedural/BoxShapes.h"
#include "engine/procedural/Lathe.h"
#include "engine/procedural/Patterns.h"
#include "engine/procedural/Sprites.h"
#include "toys/Kit/MouseSplit.h"
#include "toys/Kit/ShatterTool.h"
#include "toys/Kit/ShatterUvMapper.h"
#include "toys/Kit/ToyScene.h"
#include "toys/Kit/ToyTrays.h"
#include "toys/ShatterSplit/BreakFeedback.h"
#include "toys/ShatterSplit/LineTrail.h"
#include "toys/ShatterSplit/ShatterTable.h"

namespace vindra {

namespace {

constexpr vec3 kTableSize{6.2f, 0.4f, 5.0f};  // its top is at height 0

struct BreakableDef {
  std::string name;
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> outside;
  std::shared_ptr<Material> inside;  // the cut faces
  std::string clip;
  vec3 position{0};
  float yaw = 0;
  float mass = 1;
};

std::shared_ptr<Material> Glaze(const std::string& name, unsigned rgb, float gloss) {
  auto material = Material::Make(name, Hex(rgb));
  material->SetFloat("_Glossiness", gloss);
  return material;
}

// The lighter, matte inside that a break lays open, with a fine speckle of its grain.
std::shared_ptr<Material> Inside(const std::string& name, unsigned rgb, uint32_t seed) {
  auto material = Glaze(name, 0xffffff, 0.15f);
  SpeckleDef speckle{.seed = seed, .base = Hex(rgb), .baseVariation = 0.05f,
                     .speckleColors = {Hex(rgb) * 0.9f, Hex(0xffffff)}, .count = 220};
  material->mainTexture = Texture::Make(MakeSpeckleTexture(speckle), name);
  return material;
}

// A round lidded jar: convex all over, so its hull is its shape.
MeshData JarMesh() {
  LatheDef jar;
  jar.profile = {{0, 0},        {0.46f, 0},    {0.7f, 0.16f}, {0.8f, 0.5f},  {0.78f, 0.9f},
                 {0.64f, 1.22f}, {0.46f, 1.38f}, {0.4f, 1.5f},  {0.38f, 1.62f}, {0.2f, 1.7f}, {0, 1.71f}};
  jar.segments = 28;
  return MakeLathe(jar);
}

// A hexagonal crystal: a prism with a pointed top.
MeshData CrystalMesh() {
  LatheDef crystal;
  crystal.profile = {{0, 0}, {0.42f, 0}, {0.5f, 0.18f}, {0.5f, 1.45f}, {0, 2.1f}};
  crystal.segments = 6;
  crystal.creaseAngle = 20;
  return MakeLathe(crystal);
}

MeshData TileMesh() { return MakeRoundedBox({{1.45f, 1.45f, 0.26f}, 0.06f, 2}); }

GameObject* MakeBreakable(const BreakableDef& def, Transform* parent) {
  MeshRenderer* renderer = MakeMeshObject(def.name, def.mesh, def.outside, parent);
  renderer->SetSharedMaterials({def.outside, def.inside});
  GameObject& object = renderer->gameObject();
  object.transform().SetLocalPosition(def.position);
  object.transform().SetLocalEulerAngles({0, def.yaw, 0});
  auto* collider = object.AddComponent<MeshCollider>();
  collider->SetConvex(true);
  collider->SetSharedMesh(std::make_shared<const MeshData>(def.mesh->Data()));
  auto* body = object.AddComponent<Rigidbody>();
  body->SetMass(def.mass);
  // A heap of rocking shards comes to rest and falls asleep instead of trembling for ever.
  body->SetAngularDrag(0.5f);
  body->SetSleepVelocities(0.25f, 0.6f);
  auto* tool = object.AddComponent<ShatterTool>();
  tool->speedForce = 1.5f;  // a calm twirl rather than the default spin
  tool->SetSendPostSplitMessage(true);
  object.AddComponent<ShatterUvMapper>()->mapper = PlanarUvMapper(0.8f);
  object.AddComponent<BreakFeedback>()->clip = Clips::Get(def.clip);
  return &object;
}

std::vector<std::string> RegisterBreakables() {
  const std::vector<BreakableDef> defs = {
      {"Jar", Mesh::Make(JarMesh(), "Jar"), Glaze("Glaze", 0x7eaee8, 0.75f), Inside("Clay", 0xf3d2b0, 3),
       "porcelain_shatter", {-1.25f, 0, 1.0f}, 0, 1.2f},
      {"Crystal", Mesh::Make(CrystalMesh(), "Crystal"), Glaze("Amethyst", 0xa98cf0, 0.9f),
       Inside("Amethyst core", 0xe6dcff, 5), "glass_shatter", {1.3f, 0, 1.1f}, 15, 0.8f},
      {"Tile", Mesh::Make(TileMesh(), "Tile"), Glaze("Terracotta glaze", 0xf29a80, 0.5f),
       Inside("Terracotta", 0xfcd9c6, 7), "crack", {0, 0.725f, -0.7f}, -8, 1.0f},
  };
  std::vector<std::string> paths;
  for (const BreakableDef& def : defs) {
    paths.push_back("Shatter/" + def.name);
    Resources::Register(paths.back(), [def](Transform* parent) { return MakeBreakable(def, parent); });
  }
  return paths;
}

void MakeTable() {
  auto cloth = Glaze("Tablecloth", 0xffffff, 0.15f);
  cloth->mainTexture = Texture::Make(MakeChecker({.cells = 10, .colorA = Hex(0xfbf3e8), .colorB = Hex(0xe3efe6)}), "Gingham");
  MeshRenderer* table = MakeMeshObject("Table", MakeRoundedBox({kTableSize, 0.18f, 4}), cloth);
  table->transform().SetPosition({0, -kTableSize.y / 2, 0.3f});
  table->gameObject().AddComponent<BoxCollider>()->SetSize(kTableSize);
}

// The stroke's bar: a thin unlit quad that ignores depth order by being closest to the camera.
GameObject* MakeStrokeBar() {
  auto ink = Material::Make("Stroke", Hex(0xffffff, 0.85f), ShaderKind::Unlit);
  ink->blend = BlendMode::Alpha;
  ink->doubleSided = true;
  MeshRenderer* bar = MakeMeshObject("StrokeBar", MakeBox({vec3(1, 1, 0.001f)}), ink);
  bar->gameObject().SetActive(false);
  return &bar->gameObject();
}

void MakeController(Camera& camera) {
  GameObject* holder = GameObject::Create("Breakables");
  GameObject* controller = GameObject::Create("ShatterTable");
  // The table's tap test must see a release before the line split does.
  auto* table = controller->AddComponent<ShatterTable>();
  auto* split = controller->AddComponent<MouseSplit>();
  table->camera = &camera;
  table->lineSplit = split;
  table->breakables = holder;
  table->templates = RegisterBreakables();
  auto* trail = controller->AddComponent<LineTrail>();
  trail->camera = &camera;
  trail->tapSlop = table->tapSlop;  // a stroke shows once it is no longer a tap
  trail->bar = MakeStrokeBar();
}

}  // namespace

void BuildShatterScene(Scene&) {
  ToyStageDef stage;
  stage.camera = {{0, 7.0f, -9.8f}, {0, 0.5f, 0.4f}, 40, Hex(0xeef2f7)};
  stage.backdropTop = Hex(0xdfeaf6);
  stage.backdropBottom = Hex(0xfbeee6);
  Camera* camera = MakeToyStage(stage);
  MakeTable();
  MakeController(*camera);
  MakeHint("Tap to shatter  \xc2\xb7  draw a line to split");
}

}  // namespace vindra
