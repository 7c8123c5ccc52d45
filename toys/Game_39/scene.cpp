// Builds the domino run: twenty pastel dominoes along a U on a felt table with a wooden rim, the
// cup at the origin the thrown balls fly back into, and the ball template.
#include "toys/Game_39/scene.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipCache.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/procedural/BoxShapes.h"
#include "engine/procedural/Gradient.h"
#include "engine/procedural/Lathe.h"
#include "engine/procedural/RevolvedShapes.h"
#include "toys/Game_39/Domino.h"
#include "toys/Game_39/DominoController.h"
#include "toys/Game_39/DominoRun.h"
#include "toys/Kit/ToyScene.h"

namespace vindra {

namespace {

constexpr const char* kBallPath = "Game_39/Ball";
// Toy-sized: dominoes of a metre would fall as slowly as real ones that tall.
constexpr vec3 kDominoSize{0.26f, 0.46f, 0.06f};
constexpr float kTableTop = -0.14f;  // the cup at the origin stands on it
constexpr float kBallRadius = 0.08f;

constexpr vec3 kTableSize{2.5f, 0.2f, 5.0f};
constexpr float kTableMiddleZ = 1.6f;

// A low wooden rim round the felt: the table reads as one, and balls roll back off it.
void MakeTableRim() {
  constexpr float kRail = 0.16f, kRise = 0.09f;
  auto wood = Material::Make("Rim", Hex(0xe8bf98), ShaderKind::Lambert);
  const float y = kTableTop + kRise - 0.12f;
  const float outerX = kTableSize.x / 2 + kRail, outerZ = kTableSize.z / 2 + kRail;
  struct Rail {
    vec3 size, at;
  };
  const Rail rails[] = {{{kRail, 0.24f, 2 * outerZ}, {-(kTableSize.x + kRail) / 2, y, kTableMiddleZ}},
                        {{kRail, 0.24f, 2 * outerZ}, {(kTableSize.x + kRail) / 2, y, kTableMiddleZ}},
                        {{2 * outerX, 0.24f, kRail}, {0, y, kTableMiddleZ + (kTableSize.z + kRail) / 2}},
                        {{2 * outerX, 0.24f, kRail}, {0, y, kTableMiddleZ - (kTableSize.z + kRail) / 2}}};
  for (const Rail& rail : rails) {
    MeshRenderer* piece = MakeMeshObject("Rim", MakeRoundedBox({rail.size, 0.06f, 2}), wood);
    piece->transform().SetPosition(rail.at);
    piece->gameObject().AddComponent<BoxCollider>()->SetSize(rail.size);
  }
}

void MakeTable() {
  auto felt = Material::Make("Table", Hex(0xa9d8c4), ShaderKind::Lambert);
  MeshRenderer* table = MakeMeshObject("Table", MakeRoundedBox({kTableSize, 0.08f, 3}), felt);
  table->transform().SetPosition({0, kTableTop - kTableSize.y / 2, kTableMiddleZ});
  auto* top = table->gameObject().AddComponent<BoxCollider>();
  top->SetSize(kTableSize);
  top->SetMaterial({1.0f, 0});  // felt: dominoes tip over on it rather than slide
  MakeTableRim();
}

// A little bowl round the origin, where the balls go back to.
void MakeCup() {
  LatheDef lathe;
  lathe.segments = 28;
  lathe.profile = {{0, 0}, {0.12f, 0}, {0.16f, 0.12f}, {0.175f, 0.13f}, {0.145f, 0.125f}, {0.105f, 0.025f}, {0, 0.025f}};
  auto clay = Material::Make("Cup", Hex(0xf6c1a6));
  clay->SetFloat("_Glossiness", 0.35f);
  MeshRenderer* cup = MakeMeshObject("BallCup", MakeLathe(lathe), clay);
  cup->transform().SetPosition({0, kTableTop, 0});
}

void RegisterBall() {
  auto rubber = Material::Make("Ball", Hex(0xf59fb3));
  rubber->SetFloat("_Glossiness", 0.6f);
  auto mesh = Mesh::Make(MakeSphere({kBallRadius, 18, 10}), "Ball");
  Resources::Register(kBallPath, [rubber, mesh](Transform* parent) {
    MeshRenderer* ball = MakeMeshObject("Ball", mesh, rubber, parent);
    ball->gameObject().tag = "Item";
    auto* collider = ball->gameObject().AddComponent<SphereCollider>();
    collider->SetRadius(kBallRadius);
    collider->SetMaterial({0.5f, 0.3f});
    auto* body = ball->gameObject().AddComponent<Rigidbody>();
    body->SetMass(0.1f);
    body->SetAngularDrag(0.4f);
    body->SetInterpolation(RigidbodyInterpolation::Interpolate);
    return &ball->gameObject();
  });
}

// Dominoes carry the tag "Item" too, so that each one knocked over by its neighbour counts.
std::vector<Domino*> MakeDominoes() {
  const Gradient rainbow{{{0.0f, Hex(0xf48aa6)}, {0.25f, Hex(0xffaa7c)}, {0.5f, Hex(0xffd46e)},
                          {0.75f, Hex(0x86d9a0)}, {1.0f, Hex(0x80b8f0)}}};
  const auto tile = Mesh::Make(MakeRoundedBox({kDominoSize, 0.018f, 2}), "Domino");
  std::vector<Domino*> dominoes;
  const std::vector<DominoSpot> spots = LayDominoRun({20, 0.25f, 0.68f, 0.65f});
  for (size_t i = 0; i < spots.size(); ++i) {
    auto paint = Material::Make("Domino " + std::to_string(i), rainbow.Evaluate(static_cast<float>(i) / (spots.size() - 1)));
    paint->SetFloat("_Glossiness", 0.5f);
    MeshRenderer* domino = MakeMeshObject("Domino_" + std::to_string(i), tile, paint);
    domino->gameObject().AddComponent<BoxCollider>()->SetMaterial({0.45f, 0});
    domino->gameObject().tag = "Item";
    domino->transform().SetPosition(spots[i].position + vec3(0, kTableTop + kDominoSize.y / 2, 0));
    domino->transform().SetEulerAngles({0, spots[i].yawDegrees, 0});
    domino->GetComponent<BoxCollider>()->SetSize(kDominoSize);
    auto* body = domino->gameObject().AddComponent<Rigidbody>();
    // Light enough that settling onto the felt, where a domino starts and stands up again, stays
    // under the impulse that clicks.
    body->SetMass(0.25f);
    body->SetInterpolation(RigidbodyInterpolation::Interpolate);
    dominoes.push_back(domino->gameObject().AddComponent<Domino>());
  }
  return dominoes;
}

}  // namespace

void BuildDominoScene(Scene&) {
  ToyStageDef stage;
  stage.camera = {{0, 3.1f, -2.4f}, {0, -0.28f, 1.65f}, 46, Hex(0xeef3f1)};
  stage.light.eulerDegrees = {52, -30, 0};
  stage.light.intensity = 0.9f;
  stage.backdropTop = Hex(0xe3f1ec);
  stage.backdropBottom = Hex(0xfdf0e6);
  Camera* camera = MakeToyStage(stage);
  MakeTable();
  MakeCup();
  RegisterBall();

  GameObject* go = GameObject::Create("DominoController");
  auto* controller = go->AddComponent<DominoController>();
  controller->mainCamera = camera;
  controller->_dominoList = MakeDominoes();
  controller->audioSource = go->AddComponent<AudioSource>();
  controller->audioSource->SetVolume(0.7f);
  controller->audioClip = Clips::Get("domino_clack");
  controller->pf_Bullet = kBallPath;
}

}  // namespace vindra
