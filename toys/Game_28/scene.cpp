// Builds the flower: a daisy-like bloom of 8 to 12 pastel petals on a stem over a round meadow,
// under a soft sky, with the count of plucked petals in a pill at the top.
#include "toys/Game_28/scene.h"

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipCache.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/IgnoredLayerPair.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/procedural/ImageDraw.h"
#include "engine/ui/Canvas.h"
#include "toys/Game_28/FlowerGame.h"
#include "toys/Game_28/FlowerShapes.h"
#include "toys/Game_28/GroungMgr.h"
#include "toys/Game_28/PetalFlutter.h"
#include "toys/Game_28/PetalScript.h"
#include "toys/Kit/ToyScene.h"
#include "toys/Kit/ToyTrays.h"

namespace vindra {

namespace {

// Assembles the toy from the stage inwards: camera and light, then the bloom, stem, meadow and
// counter. MakeBloom needs the camera and returns the FlowerGame, which the meadow's contact
// reporter and the counter are then wired to, so it runs before both. Petals start as kinematic
// bodies on their own layer, which serves both the pluck raycast and the rule that petals ignore
// each other. Positive z points away from the camera throughout.
constexpr int kPetalLayer = 8;
constexpr vec3 kBloomCentre{0, 1.1f, 0};
constexpr float kGroundY = -2.7f;
constexpr float kPetalBase = 0.22f;  // petals grow from this far out of the heart
constexpr float kWhorlGap = 0.05f;   // the two rings of petals, one just behind the other

struct PetalColours {
  unsigned base, tip;
};
// One pair is drawn per scene, so all petals of a bloom share their colours.
constexpr std::array<PetalColours, 5> kBlooms{{{0xe06a94, 0xf6b3cb},
                                               {0x9a76dc, 0xd5c1f6},
                                               {0xea8157, 0xf9c3a4},
                                               {0xe47fa6, 0xfbd5e3},
                                               {0xe3ad2e, 0xf9dd8c}}};

std::shared_ptr<Material> Soft(const std::string& name, Color color, float gloss = 0.25f) {
  auto material = Material::Make(name, color);
  material->SetFloat("_Glossiness", gloss);
  return material;
}

// The petal must be a direct child of the flower and carry a PetalScript, or FlowerGame does not
// find it. It is placed here before its scripts start, since PetalScript and PetalFlutter both
// read the position in Start.
void MakePetal(Transform& flower, int index, int count, const std::shared_ptr<Material>& material,
               const PetalColours& colours) {
  FlowerShape::PetalDef def;
  // Gives lengths from about 1.13 to 1.25; the width stays at its default.
  def.length = 1.2f * Random::Range(0.94f, 1.04f);
  def.base = Hex(colours.base);
  def.tip = Hex(colours.tip);
  MeshRenderer* petal = MakeMeshObject("Petal_" + std::to_string(index + 1), FlowerShape::Petal(def), material, &flower);
  // Even spacing with a little jitter: petal 3 of 10 sits at 108 degrees, give or take 4.
  const float angle = 360.0f * static_cast<float>(index) / static_cast<float>(count) + Random::Range(-4.0f, 4.0f);
  const quat turn = glm::angleAxis(glm::radians(angle), vec3(0, 0, 1));
  // Even petals go to the back ring and odd ones to the front, so neighbours overlap without
  // sharing a plane.
  const float whorl = index % 2 == 0 ? kWhorlGap : -kWhorlGap;
  petal->transform().SetLocalRotation(turn);
  // The mesh has its middle at the origin, so half the length is added to put its base at
  // kPetalBase: a petal 1.2 long is centred 0.82 out. The turn is about z, so the ring offset can
  // be added afterwards.
  petal->transform().SetLocalPosition(turn * vec3(0, kPetalBase + def.length / 2, 0) + vec3(0, 0, whorl));
  GameObject& go = petal->gameObject();
  go.SetLayer(kPetalLayer);
  // Smaller than the mesh, whose outline narrows towards its ends: a petal 1.2 long gets a box
  // about 0.54 by 1.10.
  go.AddComponent<BoxCollider>()->SetSize({0.75f * def.width, 0.92f * def.length, 0.08f});
  auto* body = go.AddComponent<Rigidbody>();
  // Stays fixed on the flower until FlowerGame::Hold switches both settings over;
  // PetalScript::OnReset switches them back.
  body->SetKinematic(true);
  body->SetUseGravity(false);
  body->SetMass(0.05f);
  // This drag slows the drop; PetalFlutter adds only the sway and the tumble.
  body->SetDrag(3);
  body->SetAngularDrag(2);
  go.AddComponent<PetalScript>();
  go.AddComponent<PetalFlutter>();
}

FlowerGame* MakeBloom(const Camera& camera) {
  MeshRenderer* heart =
      MakeMeshObject("Heart", FlowerShape::Heart(0.4f, Hex(0xefa94a), Hex(0xfbe07c)), Soft("Heart", Colors::white, 0.3f));
  GameObject* flowerObject = GameObject::Create("Flower");
  Transform& flower = flowerObject->transform();
  flower.SetPosition(kBloomCentre);
  heart->transform().SetParent(&flower, false);
  // Nearer the camera than the front ring at -0.05, so the heart covers the petals' bases.
  heart->transform().SetLocalPosition({0, 0, -0.14f});

  const PetalColours colours = kBlooms[static_cast<size_t>(Random::Range(0, static_cast<int>(kBlooms.size())))];
  // The upper bound is left out, which gives 8 to 12 petals.
  const int count = Random::Range(8, 13);
  // White, because the colours are in the petal mesh's vertices; one material serves every petal.
  auto petalMaterial = Soft("Petal", Colors::white);
  petalMaterial->doubleSided = true;
  for (int i = 0; i < count; ++i) MakePetal(flower, i, count, petalMaterial, colours);

  // The name has to be registered before GetMask looks it up below.
  LayerMask::SetLayerName(kPetalLayer, "Petal");
  // Petals pass through one another: a falling one never comes to rest on another, so the last
  // one always reaches the ground that puts the flower back together.
  flowerObject->AddComponent<IgnoredLayerPair>()->Configure(kPetalLayer, kPetalLayer);
  auto* game = flowerObject->AddComponent<FlowerGame>();
  // The field is a mutable pointer; BuildFlowerScene passes a non-const camera, so the cast only
  // undoes the parameter's const.
  game->mainCamera = const_cast<Camera*>(&camera);
  game->layerCheck = LayerMask::GetMask({"Petal"});
  game->audioSource = flowerObject->AddComponent<AudioSource>();
  game->audioClip = Clips::Get("petal_pluck");
  return game;
}

void MakeStem() {
  const auto green = Soft("Stem", Hex(0x9dd19a));
  // The height runs from the ground to the bloom's centre: 1.1 + 2.7 = 3.8.
  MeshRenderer* stem = MakeMeshObject("Stem", FlowerShape::Stem(kBloomCentre.y - kGroundY), green);
  // Set back behind both petal rings.
  stem->transform().SetPosition({0, kGroundY, 0.2f});
  for (const float side : {-1.0f, 1.0f}) {
    MeshRenderer* leaf = MakeMeshObject(side < 0 ? "Leaf_Left" : "Leaf_Right", FlowerShape::Leaf(1.1f, 0.42f),
                                        Soft("Leaf", Hex(0xa8dba3)), &stem->transform());
    // Measured from the foot of the stem, so the leaves sit at different heights above the ground.
    leaf->transform().SetLocalPosition({0, side < 0 ? 1.0f : 1.6f, -0.02f});
    // The left leaf turns by +58 degrees, which tips its +y axis towards -x; the right one mirrors
    // it.
    leaf->transform().SetLocalEulerAngles({0, 0, -side * 58});
  }
}

void MakeMeadow(FlowerGame& game) {
  MeshRenderer* meadow = MakeMeshObject("Meadow", FlowerShape::Meadow(6), Soft("Meadow", Hex(0xbfe3b0), 0.1f));
  meadow->transform().SetPosition({0, kGroundY, 0});
  auto* ground = meadow->gameObject().AddComponent<BoxCollider>();
  ground->SetSize({12, 1, 12});
  // Half the box's thickness down, so its top is level with the meadow's flat top at kGroundY. If
  // the mesh or the box moves alone, petals float or sink.
  ground->SetCenter({0, -0.5f, 0});
  // Sits on the same object as the collider, so that it receives the contacts.
  meadow->gameObject().AddComponent<GroungMgr>()->flowerGame = &game;
}

void MakeCounter(FlowerGame& game) {
  Canvas* canvas = CreateCanvas("PetalCanvas");
  game.textAll = MakeCounterPill(canvas->transform());
}

}  // namespace

void BuildFlowerScene(Scene&) {
  ToyStageDef stage;
  stage.camera = {{0, 1.95f, -10.5f}, {0, 0.55f, 0}, 40, Hex(0xe6f0fb)};
  stage.light = {{40, -25, 0}, Hex(0xfff4e8), 0.95f, Hex(0x8d95aa)};
  stage.backdropTop = Hex(0xd9eafa);
  stage.backdropBottom = Hex(0xfdf1e6);
  Camera* camera = MakeToyStage(stage);
  FlowerGame* game = MakeBloom(*camera);
  MakeStem();
  MakeMeadow(*game);
  MakeCounter(*game);
}

// Five round petals about a heart.
Image DrawFlowerIcon(int size) {
  Image icon(size, size, Colors::clear);
  const float s = static_cast<float>(size);
  const vec2 centre = vec2(0.5f) * s;
  for (int i = 0; i < 5; ++i) {
    const float angle = glm::radians(90.0f + 72.0f * static_cast<float>(i));
    FillCircle(icon, centre + vec2(std::cos(angle), std::sin(angle)) * 0.22f * s, 0.16f * s, {});
  }
  // Clears a wider disc than the heart fills, leaving a ring around it: at size 100, radius 12 is
  // erased and 8 refilled, a gap of 4 pixels.
  FillCircle(icon, centre, 0.12f * s, {Colors::white, PaintMode::Erase});
  FillCircle(icon, centre, 0.08f * s, {});
  return icon;
}

}  // namespace vindra
