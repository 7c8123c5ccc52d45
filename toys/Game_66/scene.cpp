// Builds the slicing scene: layered soap, kinetic-sand and cake blocks glide along a board towards
// a knife at its end; the cut-off slices curl away from the blade and drop onto a plate below.
#include "toys/Game_66/scene.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipCache.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/procedural/BoxShapes.h"
#include "engine/procedural/Lathe.h"
#include "engine/procedural/MeshMerge.h"
#include "engine/procedural/Sprites.h"
#include "toys/Game_66/AsmrSlicingController.h"
#include "toys/Game_66/SliceCurl.h"
#include "toys/Game_66/SliceVolumes.h"
#include "toys/Kit/Sliceable.h"
#include "toys/Kit/ToyScene.h"

namespace vindra {

namespace {

// The knife's blade edge rests just above the blocks and travels 4 units down, to just below them,
// so that its stroke runs through a block's whole height.
constexpr float kBlockHeight = 3.9f;
constexpr float kKnifeRest = kBlockHeight + 0.05f;
constexpr vec3 kBlockSize{4.8f, kBlockHeight, 2.8f};
constexpr float kBoardEnd = -0.04f;  // the board stops under the blade; slices drop past it
constexpr float kSpawnX = -3.2f;
constexpr float kFloor = -3.6f;

struct Layer {
  float share;  // of the block's height
  unsigned rgb;
};

struct BlockDef {
  std::string name;
  std::vector<Layer> layers;  // from the bottom
  std::shared_ptr<Material> outside;
  std::shared_ptr<Material> cut;
};

std::shared_ptr<Material> Surface(const std::string& name, unsigned rgb, float gloss) {
  auto material = Material::Make(name, Hex(rgb));
  material->SetFloat("_Glossiness", gloss);
  return material;
}

std::shared_ptr<Material> Grainy(const std::string& name, unsigned rgb, float gloss, int grains) {
  auto material = Surface(name, rgb, gloss);
  SpeckleDef speckle{.seed = static_cast<uint32_t>(grains), .base = Hex(0xffffff), .baseVariation = 0.04f,
                     .speckleColors = {Hex(0xe6ddd6), Hex(0xfffaf4)}, .count = grains, .maxRadius = 1.6f};
  material->mainTexture = Texture::Make(MakeSpeckleTexture(speckle), name);
  return material;
}

// The inside a cut lays open: the layers' own colours, brighter and smoother than the outside.
std::shared_ptr<Material> FreshCut(const std::string& name, float gloss) {
  auto material = Surface(name, 0xffffff, gloss);
  material->SetColor("_EmissionColor", Hex(0x0c0a0a));
  return material;
}

// Stacked boxes, one colour each: the cut shows every layer, and the layers' heights keep the
// triangles short enough for the slice to curl smoothly. A hair's gap between layers keeps the
// slicer from welding their cut outlines, which would blend their colours on the cut.
MeshData LayeredBlock(const std::vector<Layer>& layers) {
  constexpr float kGap = 0.004f;
  std::vector<MeshData> boxes;
  std::vector<mat4> placements;
  float base = 0;
  for (const Layer& layer : layers) {
    const float height = kBlockHeight * layer.share;
    boxes.push_back(MakeBox({{kBlockSize.x, height - kGap, kBlockSize.z}, {12, 2, 4}}));
    placements.push_back(glm::translate(mat4(1), vec3(0, base + height / 2, 0)));
    base += height;
  }
  std::vector<MeshPart> parts;
  for (size_t i = 0; i < boxes.size(); ++i) parts.push_back({boxes[i], placements[i], Hex(layers[i].rgb)});
  return MergeMeshes(parts);
}

// A block on its glider: the glider moves, the block inside it is what the knife cuts.
GameObject* MakeBlock(const BlockDef& def, const std::shared_ptr<Mesh>& mesh, Transform* parent) {
  GameObject* glider = GameObject::Create(def.name, parent);
  glider->transform().SetPosition({kSpawnX, 0, 0});
  MeshRenderer* block = MakeMeshObject("Block", mesh, def.outside, &glider->transform());
  GameObject& item = block->gameObject();
  item.tag = "Item";
  auto* collider = item.AddComponent<MeshCollider>();
  collider->SetConvex(true);
  collider->SetSharedMesh(std::make_shared<const MeshData>(mesh->Data()));
  item.AddComponent<Rigidbody>()->SetKinematic(true);
  item.AddComponent<Sliceable>()->capMaterial = def.cut;
  item.AddComponent<SliceCurl>();
  return glider;
}

std::vector<std::string> RegisterBlocks() {
  const std::vector<BlockDef> defs = {
      {"SoapBlock",
       {{0.2f, 0xf48fb1}, {0.2f, 0xffb07a}, {0.2f, 0xffd966}, {0.2f, 0x86d4ae}, {0.2f, 0xa58cf0}},
       Surface("Soap", 0xded6dc, 0.25f), FreshCut("Soap cut", 0.85f)},
      {"SandBlock",
       {{0.34f, 0x93c3ee}, {0.33f, 0xf2ad85}, {0.33f, 0xe79cc8}},
       Grainy("Kinetic sand", 0xded8da, 0.05f, 1400), FreshCut("Kinetic sand cut", 0.3f)},
      {"CakeBlock",
       {{0.24f, 0xf3cf8c}, {0.07f, 0xfffaf2}, {0.24f, 0xf2a2b2}, {0.07f, 0xfffaf2}, {0.24f, 0xf3cf8c},
        {0.14f, 0xfbd3e3}},
       Surface("Cake", 0xe6e0dc, 0.2f), FreshCut("Cake cut", 0.45f)},
  };
  std::vector<std::string> paths;
  for (const BlockDef& def : defs) {
    paths.push_back("Game_66/" + def.name);
    auto mesh = Mesh::Make(LayeredBlock(def.layers), def.name);
    Resources::Register(paths.back(), [def, mesh](Transform* parent) { return MakeBlock(def, mesh, parent); });
  }
  return paths;
}

void MakeFloor() {
  MeshRenderer* floor = MakeMeshObject("Floor", MakeBox({{40, 0.4f, 30}}), Surface("Floor", 0xf6e9dc, 0.1f));
  floor->transform().SetPosition({0, kFloor - 0.2f, 6});
  floor->gameObject().AddComponent<BoxCollider>()->SetSize({40, 0.4f, 30});
}

// The board on its counter, ending under the blade, and the box volume over it.
void MakeBoard() {
  const vec3 size{16, 0.5f, 3.6f};
  MeshRenderer* board = MakeMeshObject("Board", MakeRoundedBox({size, 0.12f, 3}), Surface("Board", 0xf3dcc0, 0.25f));
  board->transform().SetPosition({kBoardEnd - size.x / 2, -size.y / 2, 0});
  board->gameObject().AddComponent<BoxCollider>()->SetSize(size);
  const vec3 stand{size.x, -size.y - kFloor, size.z + 0.6f};
  MeshRenderer* counter = MakeMeshObject("Counter", MakeRoundedBox({stand, 0.2f, 4}), Surface("Counter", 0xc9bdf0, 0.2f));
  counter->transform().SetPosition({kBoardEnd - 0.3f - size.x / 2, kFloor + stand.y / 2, 0});
  counter->gameObject().AddComponent<BoxCollider>()->SetSize(stand);

  GameObject* box = GameObject::Create("BoxChecking");
  box->transform().SetPosition({kBoardEnd - size.x / 2, kBlockHeight / 2, 0});
  auto* volume = box->AddComponent<BoxCollider>();
  volume->SetSize({size.x, kBlockHeight + 0.4f, size.z + 0.4f});
  volume->SetTrigger(true);
  box->AddComponent<BoxChecking>();  // first: it needs the item still under its glider
  box->AddComponent<BoardEdge>();
}

// A shallow plate below the board's end that catches the slices.
void MakePlate() {
  LatheDef plate;
  plate.profile = {{0, 0}, {2.2f, 0}, {2.6f, 0.35f}, {2.7f, 0.42f}, {2.55f, 0.42f}, {2.15f, 0.12f}, {0, 0.12f}};
  plate.segments = 48;
  MeshData mesh = MakeLathe(plate);
  MeshRenderer* dish = MakeMeshObject("Plate", std::move(mesh), Surface("Plate", 0xbfe3ef, 0.6f));
  dish->transform().SetPosition({2.1f, kFloor, 0});
  // Its floor is what the slices land on; a box is much cheaper to rest on than the lathe's triangles.
  auto* floor = dish->gameObject().AddComponent<BoxCollider>();
  floor->SetSize({4.4f, 0.12f, 4.4f});
  floor->SetCenter({0, 0.06f, 0});

  // Everything that falls off the board passes through it, so it can keep the count of pieces down.
  GameObject* tray = GameObject::Create("SliceTray");
  tray->transform().SetPosition({0, kFloor + 1.5f, 6});
  auto* volume = tray->AddComponent<BoxCollider>();
  volume->SetSize({40, 3, 30});
  volume->SetTrigger(true);
  tray->AddComponent<SliceTray>();
}

GameObject* MakeKnife() {
  GameObject* knife = GameObject::Create("Knife");
  knife->transform().SetPosition({0, kKnifeRest, 0});
  GameObject::Create("SlicePoint", &knife->transform());  // the first child: the blade's edge
  const vec3 blade{0.06f, 2.7f, 3.6f};
  MeshRenderer* steel = MakeMeshObject("Blade", MakeBox({blade}), Surface("Steel", 0xdfe6f0, 0.9f), &knife->transform());
  steel->GetMaterial().SetFloat("_Metallic", 0.6f);
  steel->transform().SetLocalPosition({0, blade.y / 2, 0});
  MeshRenderer* grip = MakeMeshObject("Handle", MakeRoundedBox({{0.34f, 0.5f, 1.9f}, 0.16f, 4}),
                                      Surface("Handle", 0xf4b8a4, 0.35f), &knife->transform());
  grip->transform().SetLocalPosition({0, blade.y - 0.45f, blade.z / 2 + 0.85f});
  auto* edge = knife->AddComponent<BoxCollider>();
  edge->SetSize({0.08f, blade.y, blade.z});
  edge->SetCenter({0, blade.y / 2, 0});
  edge->SetTrigger(true);
  knife->AddComponent<Rigidbody>()->SetKinematic(true);
  return knife;
}

void MakeController(GameObject& knife) {
  auto* controller = knife.AddComponent<AsmrSlicingController>();
  controller->Configure(knife, RegisterBlocks());
  controller->speedChange = 0.55f;
  controller->speedMove = 0.6f;
  auto* loop = knife.AddComponent<AudioSource>();
  loop->clip = Clips::Get("squish_loop");
  loop->SetLoop(true);
  loop->SetVolume(0.7f);
  controller->audioSource = loop;
  controller->audioSourceEffect = knife.AddComponent<AudioSource>();
  controller->clipEnd = Clips::Get("knife_slice");
}

}  // namespace

void BuildAsmrSlicingScene(Scene&) {
  ToyStageDef stage;
  stage.camera = {{7.0f, 6.5f, -20.5f}, {0.5f, 0.3f, 0}, 38, Hex(0xf3eef6)};
  stage.backdropTop = Hex(0xe4dcf7);
  stage.backdropBottom = Hex(0xfbe7dc);
  MakeToyStage(stage);
  MakeFloor();
  MakeBoard();
  MakePlate();
  MakeController(*MakeKnife());
}

}  // namespace vindra
