// The slicing scene's blocks, board and plate.
#include "toys/Game_66/SliceProps.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/graphics/SceneKit.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/procedural/BoxShapes.h"
#include "engine/procedural/Lathe.h"
#include "engine/procedural/MeshMerge.h"
#include "engine/procedural/Sprites.h"
#include "toys/Game_66/SliceCurl.h"
#include "toys/Game_66/SliceVolumes.h"
#include "toys/Kit/Sliceable.h"

namespace vindra::SliceProps {

namespace {

constexpr vec3 kPlateCenter{2.1f, kFloor, -0.3f};  // under the board's end, where the slices drop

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

// A block on its root: the root moves, the block inside it is what a blade cuts.
GameObject* MakeBlock(const BlockDef& def, const std::shared_ptr<Mesh>& mesh, const BlockSetDef& set, Transform* parent) {
  GameObject* glider = GameObject::Create(def.name, parent);
  glider->transform().SetLocalPosition(set.rootPosition);
  MeshRenderer* block = MakeMeshObject("Block", mesh, def.outside, &glider->transform());
  GameObject& item = block->gameObject();
  item.tag = "Item";
  auto* collider = item.AddComponent<MeshCollider>();
  collider->SetConvex(true);
  collider->SetSharedMesh(std::make_shared<const MeshData>(mesh->Data()));
  auto* body = item.AddComponent<Rigidbody>();
  body->SetKinematic(true);
  // A rolled slice that lands settles where it fell instead of rolling off the plate.
  body->SetAngularDrag(4);
  body->SetSleepVelocities(0.3f, 0.5f);
  item.AddComponent<Sliceable>()->capMaterial = def.cut;
  auto* curl = item.AddComponent<SliceCurl>();
  curl->radius = 1.0f;  // a shaving that rolls up, and fits on the plate
  curl->bladeAtPointY = set.curlAtPointY;
  return glider;
}

}  // namespace

std::shared_ptr<Material> Surface(const std::string& name, unsigned rgb, float gloss) {
  auto material = Material::Make(name, Hex(rgb));
  material->SetFloat("_Glossiness", gloss);
  return material;
}

std::vector<std::string> RegisterBlocks(const BlockSetDef& set) {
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
    paths.push_back(set.folder + "/" + def.name);
    auto mesh = Mesh::Make(LayeredBlock(def.layers), def.name);
    Resources::Register(paths.back(), [def, mesh, set](Transform* parent) { return MakeBlock(def, mesh, set, parent); });
  }
  return paths;
}

namespace {

void MakeFloor(float depth) {
  MeshRenderer* floor = MakeMeshObject("Floor", MakeBox({{40, 0.4f, 30}}), Surface("Floor", 0xf6e9dc, 0.1f));
  floor->transform().SetPosition({0, kFloor - 0.2f, depth + 6});
  floor->gameObject().AddComponent<BoxCollider>()->SetSize({40, 0.4f, 30});
}

// The board on its counter, ending under the blade.
void MakeBoard(float depth) {
  const vec3 size = kBoardSize;
  MeshRenderer* board = MakeMeshObject("Board", MakeRoundedBox({size, 0.12f, 3}), Surface("Board", 0xf3dcc0, 0.25f));
  board->transform().SetPosition({kBoardEnd - size.x / 2, -size.y / 2, depth});
  board->gameObject().AddComponent<BoxCollider>()->SetSize(size);
  const vec3 stand{size.x, -size.y - kFloor, size.z + 0.6f};
  MeshRenderer* counter = MakeMeshObject("Counter", MakeRoundedBox({stand, 0.2f, 4}), Surface("Counter", 0xc9bdf0, 0.2f));
  counter->transform().SetPosition({kBoardEnd - 0.3f - size.x / 2, kFloor + stand.y / 2, depth});
  counter->gameObject().AddComponent<BoxCollider>()->SetSize(stand);

}

// A shallow plate below the board's end that catches the slices; its rim keeps them on it.
void MakePlate(float depth) {
  constexpr float kRadius = 2.6f;
  LatheDef plate;
  plate.profile = {{0, 0},         {kRadius - 0.5f, 0},     {kRadius - 0.1f, 0.35f}, {kRadius, 0.42f},
                   {kRadius - 0.15f, 0.42f}, {kRadius - 0.55f, 0.12f}, {0, 0.12f}};
  plate.segments = 48;
  MeshRenderer* dish = MakeMeshObject("Plate", MakeLathe(plate), Surface("Plate", 0xbfe3ef, 0.6f));
  dish->transform().SetPosition(kPlateCenter + vec3(0, 0, depth));
  // Boxes are much cheaper to rest on than the lathe's triangles: one for its floor, a ring for its rim.
  auto* floor = dish->gameObject().AddComponent<BoxCollider>();
  floor->SetSize({2 * kRadius - 0.6f, 0.12f, 2 * kRadius - 0.6f});
  floor->SetCenter({0, 0.06f, 0});
  constexpr int kRimBoxes = 16;
  for (int i = 0; i < kRimBoxes; ++i) {
    GameObject* rim = GameObject::Create("Rim", &dish->transform());
    const float degrees = 360.0f * static_cast<float>(i) / kRimBoxes;
    rim->transform().SetLocalEulerAngles({0, degrees, 0});
    rim->transform().SetLocalPosition(glm::angleAxis(glm::radians(degrees), vec3(0, 1, 0)) * vec3(0, 0.45f, kRadius - 0.1f));
    rim->AddComponent<BoxCollider>()->SetSize({2 * Math::Pi * kRadius / kRimBoxes + 0.1f, 0.9f, 0.2f});
  }

  // Everything that falls off the board passes through it, so it can keep the count of pieces down.
  GameObject* tray = GameObject::Create("SliceTray");
  tray->transform().SetPosition({0, kFloor / 2, depth + 6});
  auto* volume = tray->AddComponent<BoxCollider>();
  volume->SetSize({40, -kFloor, 30});  // from the floor up to the board
  volume->SetTrigger(true);
  auto* keeper = tray->AddComponent<SliceTray>();
  keeper->keep = 3;  // as many as lie side by side on the plate
  keeper->plateCenter = dish->transform().Position();
  keeper->plateRadius = kRadius;
}

}  // namespace

void MakeStation(float depth) {
  MakeFloor(depth);
  MakeBoard(depth);
  MakePlate(depth);
}

}  // namespace vindra::SliceProps
