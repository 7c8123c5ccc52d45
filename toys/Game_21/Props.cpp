// Prop templates: the whole mesh on a kinematic body tagged "Pickup", its chunks cut once, a puff of
// dust, the crash sound and the parts that only the whole prop shows.
#include "toys/Game_21/Props.h"

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipCache.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SceneKit.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/procedural/BoxShapes.h"
#include "engine/procedural/ChunkCutter.h"
#include "engine/procedural/Icosphere.h"
#include "engine/procedural/Lathe.h"
#include "engine/procedural/MeshMerge.h"
#include "engine/procedural/Patterns.h"
#include "engine/procedural/Sprites.h"
#include "toys/Game_21/destruction.h"

namespace vindra::game21 {

namespace {

// RegisterProps runs once: it makes every mesh, material and set of chunks, then hands each
// finished definition to Resources inside a closure. Whenever a prop is instantiated, that closure
// calls BuildProp, which creates fresh objects but shares the meshes and materials, so placing a
// prop needs no cutting. BuildProp leaves the chunks and the dust inactive under the prop's root
// and gives them to its destruction component, which shows them when the prop breaks.
struct Chunk {
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<const MeshData> hull;  // for its convex collider
  vec3 position;
  quat rotation;
  float mass;
};

// The table in RegisterProps leaves chunks and dust empty; its loop fills them before the
// definition is copied into a closure. The inside material appears only on chunks, as their second
// material.
struct PropDef {
  std::string name;
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> outside, inside;
  std::string clip;
  std::vector<Chunk> chunks;
  std::function<void(Transform&)> addParts;  // what only the whole prop shows; may be empty
  std::shared_ptr<Material> dust;
};

std::shared_ptr<Material> Glaze(const std::string& name, unsigned rgb, float gloss, std::shared_ptr<Texture> texture = {}) {
  auto material = Material::Make(name, Hex(rgb));
  material->SetFloat("_Glossiness", gloss);
  material->mainTexture = std::move(texture);
  return material;
}

// The fixed seed makes a prop break along the same cuts on every run. Mass follows volume with a
// floor: a piece of volume 0.2 weighs 0.3, while one of 0.02 would weigh 0.03 and is raised to
// 0.04, so that slivers are not flung away by the push.
std::vector<Chunk> Chunks(const MeshData& mesh, uint64_t seed) {
  std::vector<Chunk> chunks;
  for (MeshChunk& piece : CutIntoChunks(mesh, {3, seed, 0.1f})) {
    auto hull = std::make_shared<const MeshData>(std::move(piece.hull));
    chunks.push_back({Mesh::Make(std::move(piece.mesh), "Chunk"), hull, piece.position, piece.rotation,
                      std::max(0.04f, piece.volume * 1.5f)});
  }
  return chunks;
}

// The rate is zero and the single burst comes at time 0, so the 26 puffs appear together once the
// object is activated. The longest lives 1.1 seconds, well within the 6 seconds before the broken
// prop is removed.
GameObject* MakeDust(Transform& prop, const Bounds& bounds, const std::shared_ptr<Material>& puff) {
  GameObject* dust = GameObject::Create("FX");
  dust->transform().SetParent(&prop, false);
  dust->transform().SetLocalPosition(bounds.center);
  auto* ps = dust->AddComponent<ParticleSystem>();
  ps->SetSharedMaterial(puff);
  ps->looping = false;
  ps->duration = 1.2f;
  ps->rateOverTime = 0;
  ps->bursts = {{0.0f, 26}};
  ps->startLifetime = {0.6f, 1.1f};
  ps->startSpeed = {0.4f, 1.3f};
  ps->startSize = {0.18f, 0.34f};
  ps->startColorA = Hex(0xf3ebe1, 0.8f);
  ps->startColorB = Hex(0xe4dccf, 0.6f);
  ps->radius = 0.35f;
  ps->drag = 2.5f;
  ps->gravityModifier = -0.03f;  // dust drifts up a little
  ps->endSize = 2.2f;
  ps->endAlpha = 0;
  dust->SetActive(false);
  return dust;
}

GameObject* BuildProp(const PropDef& def, Transform* parent) {
  MeshRenderer* renderer = MakeMeshObject(def.name, def.mesh, def.outside, parent);
  GameObject& prop = renderer->gameObject();
  prop.tag = "Pickup";
  prop.SetLayer(kPropLayer);
  // A box is enough for the taps, and costs nothing to build for every new set.
  const Bounds bounds = def.mesh->LocalBounds();
  // The box follows the mesh's own bounds, so a crate 0.95 high with its base at 0 gets a centre
  // at 0.475. Crushing switches this collider off, and from then on the chunks' hulls take over.
  auto* collider = prop.AddComponent<BoxCollider>();
  collider->SetCenter(bounds.center);
  collider->SetSize(bounds.size());
  // Kinematic, so a whole prop stays where it is put; only its chunks are moved by forces.
  prop.AddComponent<Rigidbody>()->SetKinematic(true);
  auto* source = prop.AddComponent<AudioSource>();
  source->clip = Clips::Get(def.clip);
  auto* breakable = prop.AddComponent<destruction>();
  for (size_t i = 0; i < def.chunks.size(); ++i) {
    const Chunk& c = def.chunks[i];
    MeshRenderer* piece = MakeMeshObject("Chunk_" + std::to_string(i), c.mesh, def.outside, &prop.transform());
    // Replaces the single material given at creation: the first entry is the prop's surface, the
    // second its cut faces.
    piece->SetSharedMaterials({def.outside, def.inside});
    piece->transform().SetLocalPosition(c.position);
    piece->transform().SetLocalRotation(c.rotation);
    // Each chunk has its own body and a convex hull from the cutter, so it moves apart from the
    // root although it is the root's child. Removing the root therefore removes the chunks as
    // well.
    auto* hull = piece->gameObject().AddComponent<MeshCollider>();
    hull->SetConvex(true);
    hull->SetSharedMesh(c.hull);
    auto* body = piece->gameObject().AddComponent<Rigidbody>();
    body->SetMass(c.mass);
    body->SetDrag(0.2f);
    body->SetAngularDrag(1.0f);
    body->SetSleepVelocities(0.5f, 1.2f);
    // Taps are cast against the prop layer alone, so flying chunks neither take a tap nor shield a
    // whole prop behind them.
    piece->gameObject().SetLayer(kDebrisLayer);
    piece->gameObject().SetActive(false);
    breakable->Chunks.push_back(&piece->gameObject());
  }
  // The extras share one root, so a single entry in HidingObjs hides them all. The crate has none
  // and skips this step.
  if (def.addParts) {
    GameObject* parts = GameObject::Create("Parts");
    parts->transform().SetParent(&prop.transform(), false);
    def.addParts(parts->transform());
    breakable->HidingObjs.push_back(parts);
  }
  breakable->FX = MakeDust(prop.transform(), bounds, def.dust);
  // Light chunks need a gentler push than the component's defaults; the debris stays a few
  // seconds, long enough to see it settle.
  breakable->ExplosionForce = 40;
  // Crushing multiplies this by a random number from -5 to 5, so each torque lies between -1.25
  // and 1.25; the default of 20 would give up to 100 either way.
  breakable->ChunksRotation = 0.25f;
  breakable->time = 6;
  return &prop;
}

// Raised by half its height so that its base is at y = 0. The other props also start at 0, which
// lets a placement point lie right on the table top.
MeshData CrateMesh() { return TransformMesh(MakeRoundedBox({vec3(0.95f), 0.08f, 2}), glm::translate(mat4(1), {0, 0.475f, 0})); }

// Each pair is a radius and a height, from the bottom up. The profile begins and ends on the axis
// at radius 0, which closes the base and the mouth, so the cutter gets a solid shape.
MeshData VaseMesh() {
  LatheDef vase;
  vase.profile = {{0, 0},        {0.3f, 0},     {0.5f, 0.18f}, {0.6f, 0.5f}, {0.56f, 0.85f},
                  {0.42f, 1.1f}, {0.32f, 1.24f}, {0.3f, 1.36f},  {0.36f, 1.44f}, {0, 1.44f}};
  vase.segments = 28;
  return MakeLathe(vase);
}

MeshData BottleMesh() {
  LatheDef bottle;
  bottle.profile = {{0, 0},        {0.32f, 0},    {0.36f, 0.06f}, {0.36f, 0.8f}, {0.3f, 1.0f},
                    {0.14f, 1.16f}, {0.12f, 1.42f}, {0.14f, 1.46f}, {0, 1.46f}};
  bottle.segments = 24;
  return MakeLathe(bottle);
}

// Three little flowers in the vase; the meshes and materials are made once for every vase.
std::function<void(Transform&)> Flowers() {
  struct Flower {
    std::shared_ptr<Material> petals;
    float lean;
  };
  auto stem = Mesh::Make(MakeRoundedBox({{0.05f, 0.55f, 0.05f}, 0.02f, 2}), "Stem");
  auto bloom = Mesh::Make(MakeIcosphere({0.13f, 2}), "Bloom");
  auto green = Glaze("Stem", 0x8fcf9a, 0.2f);
  const std::vector<Flower> flowers = {
      {Glaze("Petals", 0xff9eb5, 0.3f), -14}, {Glaze("Petals", 0xffd27a, 0.3f), 0}, {Glaze("Petals", 0xb9a3f0, 0.3f), 14}};
  // Captures by copy: the closure is kept with the registered template and outlives this function,
  // so it needs its own hold on the meshes and materials.
  return [=](Transform& parts) {
    for (size_t i = 0; i < flowers.size(); ++i) {
      GameObject* flower = GameObject::Create("Flower_" + std::to_string(i));
      flower->transform().SetParent(&parts, false);
      flower->transform().SetLocalPosition({0, 1.3f, 0});
      // The flower turns about its foot at height 1.3, below the vase's rim at 1.44, so the stem's
      // lower end stays hidden. With the bloom 0.58 up the stem, a lean of 14 degrees moves it
      // about 0.14 sideways.
      flower->transform().SetLocalEulerAngles({0, 0, flowers[i].lean});
      MakeMeshObject("Stem", stem, green, &flower->transform())->transform().SetLocalPosition({0, 0.27f, 0});
      MakeMeshObject("Bloom", bloom, flowers[i].petals, &flower->transform())->transform().SetLocalPosition({0, 0.58f, 0});
    }
  };
}

// The cork is 0.16 high and centred at 1.5, so it spans 1.42 to 1.58: 0.04 sits inside the bottle,
// whose top is at 1.46, and 0.12 shows. A change to the bottle's profile needs a matching change
// here.
std::function<void(Transform&)> Cork() {
  auto mesh = Mesh::Make(MakeRoundedBox({{0.2f, 0.16f, 0.2f}, 0.05f, 2}), "Cork");
  auto material = Glaze("Cork", 0xd9b48c, 0.1f);
  return [=](Transform& parts) { MakeMeshObject("Cork", mesh, material, &parts)->transform().SetLocalPosition({0, 1.5f, 0}); };
}

std::shared_ptr<Material> DustPuff() {
  auto puff = Material::Make("Dust", Colors::white, ShaderKind::Unlit);
  puff->blend = BlendMode::Alpha;
  puff->mainTexture = Texture::Make(MakeBlobSprite(), "Dust puff");
  return puff;
}

}  // namespace

std::vector<std::string> RegisterProps() {
  const auto planks = Texture::Make(MakeStripes({128, 128, {0, 3}, 0.92f, Hex(0xffffff), Hex(0xc9a57c)}), "Planks");
  const auto dots = Texture::Make(MakeDots({128, 128, {5, 5}, 0.16f, true, Hex(0xffffff), Hex(0x9cc4ef)}), "Vase dots");
  std::vector<PropDef> defs = {
      {"Crate", Mesh::Make(CrateMesh(), "Crate"), Glaze("Wood", 0xf0d2a8, 0.2f, planks), Glaze("Splinters", 0xf8e6cc, 0.1f),
       "wood_crash", {}, {}, {}},
      {"Vase", Mesh::Make(VaseMesh(), "Vase"), Glaze("Vase glaze", 0xffffff, 0.7f, dots), Glaze("Clay", 0xf6dcc4, 0.15f),
       "porcelain_shatter", {}, Flowers(), {}},
      {"Bottle", Mesh::Make(BottleMesh(), "Bottle"), Glaze("Bottle glass", 0xa8e0cf, 0.9f), Glaze("Glass edge", 0xdaf3ea, 0.6f),
       "glass_shatter", {}, Cork(), {}},
  };
  std::vector<std::string> paths;
  uint64_t seed = 21;
  const std::shared_ptr<Material> dust = DustPuff();
  for (PropDef& def : defs) {
    // Chunks and dust must be set before Register, because the closure copies the definition as it
    // is at that moment. The seeds run 21, 22, 23 in table order, so inserting a prop changes the
    // cuts of those after it.
    def.chunks = Chunks(def.mesh->Data(), seed++);
    def.dust = dust;
    paths.push_back("Breakables/" + def.name);
    Resources::Register(paths.back(), [def](Transform* parent) { return BuildProp(def, parent); });
  }
  return paths;
}

}  // namespace vindra::game21
