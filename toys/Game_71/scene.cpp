// Builds the pea pods: three open pods of four peas each on a linen mat, every pea in its own
// colour, seen from above.
#include "toys/Game_71/scene.h"

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipCache.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/procedural/BoxShapes.h"
#include "engine/procedural/RevolvedShapes.h"
#include "engine/procedural/Sprites.h"
#include "toys/Game_71/BeanPeaScript.h"
#include "toys/Game_71/PeaScript.h"
#include "toys/Game_71/PodMesh.h"
#include "toys/Kit/ToyScene.h"

namespace vindra {

namespace {

constexpr int kPeaLayer = 9;
constexpr int kPeasPerPod = 4;
constexpr float kPeaRadius = 0.25f;
constexpr float kPeaRise = 0.62f;  // how far a fully squeezed pea rides up out of its husk

struct PodDef {
  const char* name;
  vec3 position;
  float yawDegrees;
  Color outside, inside;
  int firstColour;  // the first pea's colour; the next ones follow
};

// Laid across the view one behind the other, each a little askew.
constexpr std::array<PodDef, 4> kPods{{
    {"Pod_0", {0.08f, 0, 2.2f}, -4, Hex(0x7fc46a), Hex(0xb9e29a), 0},
    {"Pod_1", {-0.1f, 0, 0.75f}, 3, Hex(0x9ccf62), Hex(0xcde8a0), 1},
    {"Pod_2", {0.06f, 0, -0.7f}, -2, Hex(0x6fbf8c), Hex(0xaedfb9), 2},
    {"Pod_3", {-0.05f, 0, -2.15f}, 4, Hex(0x8fcb70), Hex(0xc5e6a8), 3},
}};

struct PeaColour {
  const char* name;
  unsigned base, speck;
};
constexpr std::array<PeaColour, 5> kPeaColours{{{"pea_green", 0x8ed16f, 0xb9e69a},
                                                 {"pea_butter", 0xf5d77c, 0xfbe9b1},
                                                 {"pea_rose", 0xf4a7b4, 0xfbd0d7},
                                                 {"pea_lilac", 0xc0a6ef, 0xdccdf7},
                                                 {"pea_speckled", 0xf1e4cf, 0xc99d83}}};

std::vector<std::shared_ptr<Texture>> MakePeaTextures() {
  std::vector<std::shared_ptr<Texture>> textures;
  uint32_t seed = 71;
  for (const PeaColour& colour : kPeaColours) {
    SpeckleDef speckle;
    speckle.width = speckle.height = 32;
    speckle.seed = seed++;
    speckle.base = Hex(colour.base);
    speckle.baseVariation = 0.05f;
    speckle.speckleColors = {Hex(colour.speck)};
    speckle.count = 14;
    speckle.minRadius = 0.8f;
    speckle.maxRadius = 1.8f;
    textures.push_back(Texture::Make(MakeSpeckleTexture(speckle), colour.name));
  }
  return textures;
}

void MakeMat() {
  auto linen = Material::Make("Linen", Hex(0xf9bd98), ShaderKind::Lambert);
  MeshRenderer* mat = MakeMeshObject("Mat", MakeRoundedBox({{5.2f, 0.16f, 6.6f}, 0.12f, 2}), linen);
  mat->transform().SetPosition({0, -0.42f, 0.05f});
}

struct PodShapes {
  PodHuskDef husk;
  std::shared_ptr<Mesh> rest, squeezed, stemEnd, tipEnd;
};

PodShapes MakeShapes(const PodDef& pod) {
  PodShapes shapes;
  shapes.husk.outside = pod.outside;
  shapes.husk.inside = pod.inside;
  shapes.rest = Mesh::Make(MakePodCell(shapes.husk, 0), std::string(pod.name) + " husk");
  shapes.squeezed = Mesh::Make(MakePodCell(shapes.husk, 1), std::string(pod.name) + " husk squeezed");
  shapes.stemEnd = Mesh::Make(MakePodEnd(shapes.husk, -0.5f), std::string(pod.name) + " stem end");
  shapes.tipEnd = Mesh::Make(MakePodEnd(shapes.husk, 0.6f), std::string(pod.name) + " tip end");
  return shapes;
}

void MakePea(Transform& cell, const PodShapes& shapes, const std::shared_ptr<Mesh>& peaMesh,
             const std::vector<std::shared_ptr<Texture>>& textures, int colour) {
  auto material = Material::Make(cell.gameObject().name + " pea", Colors::white);
  material->mainTexture = textures[static_cast<size_t>(colour) % textures.size()];
  material->SetFloat("_Glossiness", 0.55f);
  MeshRenderer* pea = MakeMeshObject("Pea", peaMesh, material, &cell);
  const vec3 rest{0, PodHuskFloor(shapes.husk) + kPeaRadius * 0.92f, 0};
  pea->transform().SetLocalPosition(rest);

  auto* script = cell.gameObject().AddComponent<PeaScript>();
  script->_targetMesh = shapes.squeezed;
  script->_currentPea = &pea->transform();
  script->_defaultPos = rest;
  script->_targetPos = rest + vec3(0, kPeaRise, 0);
  script->maTarget = material;
  script->textureChange = textures;
}

void MakePod(const PodDef& def, const std::shared_ptr<Material>& husk, const std::shared_ptr<Mesh>& peaMesh,
             const std::vector<std::shared_ptr<Texture>>& textures) {
  const PodShapes shapes = MakeShapes(def);
  GameObject* pod = GameObject::Create(def.name);
  pod->transform().SetPosition(def.position);
  pod->transform().SetEulerAngles({0, def.yawDegrees, 0});
  const float length = shapes.husk.length, half = length * kPeasPerPod / 2;
  for (int i = 0; i < kPeasPerPod; ++i) {
    MeshRenderer* cell = MakeMeshObject("Cell_" + std::to_string(i), shapes.rest, husk, &pod->transform());
    cell->transform().SetLocalPosition({-half + length * (i + 0.5f), 0, 0});
    cell->gameObject().SetLayer(kPeaLayer);
    auto* collider = cell->gameObject().AddComponent<BoxCollider>();
    collider->SetSize({length, 0.8f, 0.8f});
    collider->SetCenter({0, 0.05f, 0});
    MakePea(cell->transform(), shapes, peaMesh, textures, def.firstColour + i);
  }
  MakeMeshObject("End_Stem", shapes.stemEnd, husk, &pod->transform())->transform().SetLocalPosition({-half, 0, 0});
  MakeMeshObject("End_Tip", shapes.tipEnd, husk, &pod->transform())->transform().SetLocalPosition({half, 0, 0});
}

BeanPeaScript* MakeController(Camera& camera) {
  GameObject* go = GameObject::Create("BeanPeaScript");
  auto* controller = go->AddComponent<BeanPeaScript>();
  controller->_audioSource = go->AddComponent<AudioSource>();
  controller->_audioSource->SetVolume(0.9f);
  controller->_clipClick = {Clips::Get("pea_pop"), Clips::Get("pea_pop_high"), Clips::Get("pop")};
  controller->_mainCamera = &camera;
  controller->rangeCheck = 50;
  LayerMask::SetLayerName(kPeaLayer, "Pea");
  controller->layerCheck = LayerMask::GetMask({"Pea"});
  controller->speedChange = 1;
  return controller;
}

}  // namespace

void BuildPeaPodScene(Scene&) {
  ToyStageDef stage;
  stage.camera = {{0, 10.2f, -5.6f}, {0, -0.3f, 0.05f}, 40, Hex(0xf0f4e8)};
  // Light from low in the back left: surfaces facing up are not washed out, and the husks' rims
  // and the peas get soft shading.
  stage.light.eulerDegrees = {50, 28, 0};
  stage.light.intensity = 0.85f;
  stage.light.ambient = Hex(0x858da3);
  stage.backdropTop = Hex(0xeaf3df);
  stage.backdropBottom = Hex(0xfdf1e4);
  Camera* camera = MakeToyStage(stage);
  MakeMat();

  auto husk = Material::Make("Husk", Colors::white);
  husk->SetFloat("_Glossiness", 0.3f);
  const auto peaMesh = Mesh::Make(MakeSphere({kPeaRadius, 16, 10}), "Pea");
  const std::vector<std::shared_ptr<Texture>> textures = MakePeaTextures();
  for (const PodDef& pod : kPods) MakePod(pod, husk, peaMesh, textures);
  MakeController(*camera);
}

}  // namespace vindra
