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

struct Chunk {
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<const MeshData> hull;
  vec3 position;
  quat rotation;
  float mass;
};

struct PropDef {
  std::string name;
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> outside, inside;
  std::string clip;
  std::vector<Chunk> chunks;
  std::function<void(Transform&)> addParts;  // what only the whole prop shows; may be empty
};

std::shared_ptr<Material> Glaze(const std::string& name, unsigned rgb, float gloss, std::shared_ptr<Texture> texture = {}) {
  auto material = Material::Make(name, Hex(rgb));
  material->SetFloat("_Glossiness", gloss);
  material->mainTexture = std::move(texture);
  return material;
}

std::vector<Chunk> Chunks(const MeshData& mesh, uint64_t seed) {
  std::vector<Chunk> chunks;
  for (MeshChunk& piece : CutIntoChunks(mesh, {4, seed, 0.1f})) {
    auto hull = std::make_shared<const MeshData>(piece.mesh);
    chunks.push_back({Mesh::Make(std::move(piece.mesh), "Chunk"), hull, piece.position, piece.rotation,
                      std::max(0.04f, piece.volume * 1.5f)});
  }
  return chunks;
}

GameObject* MakeDust(Transform& prop, const Bounds& bounds) {
  GameObject* dust = GameObject::Create("FX");
  dust->transform().SetParent(&prop, false);
  dust->transform().SetLocalPosition(bounds.center);
  auto* ps = dust->AddComponent<ParticleSystem>();
  auto puff = Material::Make("Dust", Colors::white, ShaderKind::Unlit);
  puff->blend = BlendMode::Alpha;
  puff->mainTexture = Texture::Make(MakeBlobSprite(), "Dust puff");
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
  auto* collider = prop.AddComponent<MeshCollider>();
  collider->SetConvex(true);
  collider->SetSharedMesh(std::make_shared<const MeshData>(def.mesh->Data()));
  prop.AddComponent<Rigidbody>()->SetKinematic(true);
  auto* source = prop.AddComponent<AudioSource>();
  source->clip = Clips::Get(def.clip);
  auto* breakable = prop.AddComponent<destruction>();
  for (size_t i = 0; i < def.chunks.size(); ++i) {
    const Chunk& c = def.chunks[i];
    MeshRenderer* piece = MakeMeshObject("Chunk_" + std::to_string(i), c.mesh, def.outside, &prop.transform());
    piece->SetSharedMaterials({def.outside, def.inside});
    piece->transform().SetLocalPosition(c.position);
    piece->transform().SetLocalRotation(c.rotation);
    auto* hull = piece->gameObject().AddComponent<MeshCollider>();
    hull->SetConvex(true);
    hull->SetSharedMesh(c.hull);
    auto* body = piece->gameObject().AddComponent<Rigidbody>();
    body->SetMass(c.mass);
    body->SetAngularDrag(0.6f);
    body->SetSleepVelocities(0.2f, 0.5f);
    piece->gameObject().SetActive(false);
    breakable->Chunks.push_back(&piece->gameObject());
  }
  if (def.addParts) {
    GameObject* parts = GameObject::Create("Parts");
    parts->transform().SetParent(&prop.transform(), false);
    def.addParts(parts->transform());
    breakable->HidingObjs.push_back(parts);
  }
  breakable->FX = MakeDust(prop.transform(), def.mesh->Data().ComputeBounds());
  // Light chunks need a gentler push than the component's defaults.
  breakable->ExplosionForce = 40;
  breakable->ChunksRotation = 0.25f;
  return &prop;
}

MeshData CrateMesh() { return TransformMesh(MakeRoundedBox({vec3(0.95f), 0.08f, 2}), glm::translate(mat4(1), {0, 0.475f, 0})); }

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

// Three little flowers in the vase.
void AddFlowers(Transform& parts) {
  const unsigned petals[] = {0xff9eb5, 0xffd27a, 0xb9a3f0};
  auto stem = Glaze("Stem", 0x8fcf9a, 0.2f);
  for (int i = 0; i < 3; ++i) {
    const float lean = (i - 1) * 14.0f;
    GameObject* flower = GameObject::Create("Flower_" + std::to_string(i));
    flower->transform().SetParent(&parts, false);
    flower->transform().SetLocalPosition({0, 1.3f, 0});
    flower->transform().SetLocalEulerAngles({0, 0, lean});
    MeshRenderer* s = MakeMeshObject("Stem", MakeRoundedBox({{0.05f, 0.55f, 0.05f}, 0.02f, 2}), stem, &flower->transform());
    s->transform().SetLocalPosition({0, 0.27f, 0});
    MeshRenderer* bloom = MakeMeshObject("Bloom", MakeIcosphere({0.13f, 2}), Glaze("Petals", petals[i], 0.3f),
                                         &flower->transform());
    bloom->transform().SetLocalPosition({0, 0.58f, 0});
  }
}

void AddCork(Transform& parts) {
  MeshRenderer* cork = MakeMeshObject("Cork", MakeRoundedBox({{0.2f, 0.16f, 0.2f}, 0.05f, 2}), Glaze("Cork", 0xd9b48c, 0.1f),
                                      &parts);
  cork->transform().SetLocalPosition({0, 1.5f, 0});
}

}  // namespace

std::vector<std::string> RegisterProps() {
  const auto planks = Texture::Make(MakeStripes({128, 128, {0, 3}, 0.92f, Hex(0xffffff), Hex(0xc9a57c)}), "Planks");
  const auto dots = Texture::Make(MakeDots({128, 128, {5, 5}, 0.16f, true, Hex(0xffffff), Hex(0x9cc4ef)}), "Vase dots");
  std::vector<PropDef> defs = {
      {"Crate", Mesh::Make(CrateMesh(), "Crate"), Glaze("Wood", 0xf0d2a8, 0.2f, planks), Glaze("Splinters", 0xf8e6cc, 0.1f),
       "wood_crash", {}, {}},
      {"Vase", Mesh::Make(VaseMesh(), "Vase"), Glaze("Vase glaze", 0xffffff, 0.7f, dots), Glaze("Clay", 0xf6dcc4, 0.15f),
       "porcelain_shatter", {}, AddFlowers},
      {"Bottle", Mesh::Make(BottleMesh(), "Bottle"), Glaze("Bottle glass", 0xa8e0cf, 0.9f), Glaze("Glass edge", 0xdaf3ea, 0.6f),
       "glass_shatter", {}, AddCork},
  };
  std::vector<std::string> paths;
  uint64_t seed = 21;
  for (PropDef& def : defs) {
    def.chunks = Chunks(def.mesh->Data(), seed++);
    paths.push_back("Breakables/" + def.name);
    Resources::Register(paths.back(), [def](Transform* parent) { return BuildProp(def, parent); });
  }
  return paths;
}

}  // namespace vindra::game21
