// Prop templates: the whole mesh on a kinematic body tagged "Pickup", the chunks (convex pieces of
// its hull, each in a frame whose forward points into the prop), a puff of dust, the crash sound
// and the parts that only the whole prop shows.
#include "toys/Game_21/Props.h"

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipCache.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/geometry/ConvexSplitter.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SceneKit.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/procedural/BoxShapes.h"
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

// Planes through points near the middle cut the hull; each piece's frame sits at its centroid
// and looks into the prop, so a push along its backward axis throws it outwards.
std::vector<Chunk> CutIntoChunks(const MeshData& mesh, int planes, uint64_t seed) {
  RandomSource random(seed);
  const Bounds bounds = mesh.ComputeBounds();
  std::vector<Plane> cuts;
  for (int i = 0; i < planes; ++i)
    cuts.push_back(Plane::FromNormalAndPoint(random.OnUnitSphere(), bounds.center + random.InsideUnitSphere() * 0.1f));
  std::vector<Chunk> chunks;
  for (ConvexPiece& piece : SplitConvexHull(ConvexHull::FromPoints(mesh.vertices), cuts)) {
    vec3 inward = bounds.center - piece.centroid;
    inward = glm::length(inward) > 1e-4f ? glm::normalize(inward) : vec3(0, -1, 0);
    const vec3 up = std::abs(inward.y) > 0.95f ? vec3(1, 0, 0) : vec3(0, 1, 0);
    const quat rotation = Math::LookRotation(inward, up);
    const mat4 toChunk = glm::inverse(glm::translate(mat4(1), piece.centroid) * glm::mat4_cast(rotation));
    MeshData local = TransformMesh(piece.mesh, toChunk);
    auto hull = std::make_shared<const MeshData>(local);
    chunks.push_back({Mesh::Make(std::move(local), "Chunk"), hull, piece.centroid, rotation,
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
    def.chunks = CutIntoChunks(def.mesh->Data(), 4, seed++);
    paths.push_back("Breakables/" + def.name);
    Resources::Register(paths.back(), [def](Transform* parent) { return BuildProp(def, parent); });
  }
  return paths;
}

}  // namespace vindra::game21
