// Builds the hammer toy: two wooden boards taking turns on a felt-green bench, rusty nails standing
// out of the one on screen, a hammer hovering over it and the count of nails driven in.
#include "toys/Game_42/scene.h"

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipCache.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/procedural/BoxShapes.h"
#include "engine/procedural/Lathe.h"
#include "engine/procedural/MeshMerge.h"
#include "engine/procedural/RevolvedShapes.h"
#include "engine/procedural/Sprites.h"
#include "engine/ui/Canvas.h"
#include "toys/Game_42/HammerController.h"
#include "toys/Game_42/HammerIcons.h"
#include "toys/Game_42/HammerSwing.h"
#include "toys/Game_42/Rusty.h"
#include "toys/Kit/OneShotBurst.h"
#include "toys/Kit/ToyLooks.h"
#include "toys/Kit/ToyScene.h"
#include "toys/Kit/ToyTrays.h"

namespace vindra {

namespace {

constexpr int kNailLayer = 8;
constexpr int kBoardLayer = 9;
constexpr int kNails = 7;
constexpr float kBoardFace = 21.2f;  // world z of the boards' front; a nail driven home lies behind it
constexpr vec3 kBoardSize{20, 25, 2.5f};
constexpr float kBoardY = 1;
constexpr float kShadeDepth = kBoardFace + kBoardSize.z + 0.4f;  // just behind the boards
constexpr float kNailLength = 5.4f;  // head and shank
constexpr float kHeadRadius = 0.66f;
constexpr char kNailTopPath[] = "Game_42/NailTop";

std::shared_ptr<Material> Rust(const std::string& name, Color base, uint32_t seed) {
  auto material = Glossy(name, Colors::white, 0.25f, 0.2f);
  SpeckleDef rust{.seed = seed, .base = base, .baseVariation = 0.12f,
                  .speckleColors = {Hex(0xc46a3c), Hex(0x97502f), Hex(0xe59a62)}, .count = 420, .maxRadius = 4.5f};
  material->mainTexture = Texture::Make(MakeSpeckleTexture(rust), name);
  return material;
}

// Lathe shapes stand along y; the nail and the hammer's head point along +z, into the board.
mat4 AlongZ(float shiftZ = 0) { return glm::translate(mat4(1), vec3(0, 0, shiftZ)) * glm::rotate(mat4(1), -Math::Pi / 2, vec3(1, 0, 0)); }

// The head's top at the origin, the shank and point behind it along +z.
MeshData NailMesh() {
  LatheDef nail;
  nail.profile = {{0, -kNailLength},   {0.22f, -kNailLength + 0.55f}, {0.22f, -0.26f}, {0.36f, -0.22f},
                  {kHeadRadius, -0.18f}, {kHeadRadius + 0.03f, -0.09f}, {kHeadRadius - 0.04f, 0}, {0, 0.04f}};
  nail.segments = 20;
  return TransformMesh(MakeLathe(nail), AlongZ());
}

// A driven nail's flattened head, a little proud of the face. Its origin is where the hammer
// stops, so the head lies `offset` from it.
MeshData NailTopMesh(const vec3& offset) {
  LatheDef top;
  top.profile = {{0, -0.06f}, {kHeadRadius + 0.08f, -0.06f}, {kHeadRadius + 0.12f, 0.02f}, {kHeadRadius + 0.02f, 0.11f},
                 {0, 0.13f}};
  top.segments = 24;
  return TransformMesh(MakeLathe(top), glm::translate(mat4(1), offset) * AlongZ());
}

void RegisterNailTop(float yAxis) {
  auto mesh = Mesh::Make(NailTopMesh({0, -yAxis, kBoardFace - 0.08f - HammerController::kStrikeDepth}), "NailTop");
  auto material = Rust("Nail top", Hex(0x9c8b82), 7);
  Resources::Register(kNailTopPath, [mesh, material](Transform* parent) {
    return &MakeMeshObject("NailTop", mesh, material, parent)->gameObject();
  });
}

// Planks side by side with a hair of a groove between them, on a block whose back lies on the mat.
GameObject* MakeBoard(const std::string& name, float x, const WoodGrainDef& grain, Transform& parent) {
  GameObject* board = GameObject::Create(name, &parent);
  board->transform().SetPosition({x, kBoardY, kBoardFace + kBoardSize.z / 2});
  board->SetLayer(kBoardLayer);
  // The planks lie over the nails' area, centred on x = 0, wherever the board itself rests.
  const vec3 centre{-HammerController::kRestX, 0, 0};
  auto* collider = board->AddComponent<BoxCollider>();
  collider->SetSize(kBoardSize);
  collider->SetCenter(centre);
  constexpr int kPlanks = 4;
  const float width = kBoardSize.x / kPlanks;
  const MeshData plank = MakeRoundedBox({{width - 0.05f, kBoardSize.y, kBoardSize.z}, 0.22f, 3});
  std::vector<MeshPart> parts;
  for (int i = 0; i < kPlanks; ++i)
    parts.push_back({plank, glm::translate(mat4(1), vec3((i - (kPlanks - 1) / 2.0f) * width, 0, 0)),
                     Color(vec3(i % 2 ? 0.95f : 1.0f), 1)});
  MeshRenderer* planks = MakeMeshObject("Planks", MergeMeshes(parts), WoodSurface(name, grain, 0.18f), &board->transform());
  planks->transform().SetLocalPosition(centre);
  planks->GetMaterial().textureScale = {kPlanks, 1};
  MakeSoftShade(planks->transform(), vec2(kBoardSize.x, kBoardSize.y) * 1.25f, {0.7f, -0.9f, kShadeDepth - board->transform().Position().z},
                Color(0.2f, 0.3f, 0.26f, 0.45f));
  return board;
}

Rusty* MakeNail(int index, const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& rust) {
  GameObject* nail = GameObject::Create("Nail_" + std::to_string(index));
  nail->tag = "Item";
  nail->SetLayer(kNailLayer);
  nail->transform().SetPosition({0, 0, HammerController::kNailDepth});
  MakeMeshObject("Visual", mesh, rust, &nail->transform());
  auto* rusty = nail->AddComponent<Rusty>();
  rusty->boxCollider = nail->AddComponent<BoxCollider>();
  rusty->boxCollider->SetSize({2 * kHeadRadius + 0.3f, 2 * kHeadRadius + 0.3f, kBoardFace - HammerController::kNailDepth});
  rusty->boxCollider->SetCenter({0, 0, (kBoardFace - HammerController::kNailDepth) / 2});
  // The first board comes in empty; its reset brings the nails up.
  rusty->boxCollider->SetEnabled(false);
  rusty->isDone = true;
  for (Renderer* r : nail->GetComponentsInChildren<Renderer>()) r->SetEnabled(false);
  return rusty;
}

// The hammer's origin sits 2.17 below its head (the controller's yAxis) on the handle; the
// handle and head hang under a pivot at the grip that tilts the head up on the way back.
GameObject* MakeHammer(float yAxis, const Camera& camera) {
  GameObject* hammer = GameObject::Create("Hammer");
  hammer->transform().SetPosition({7.5f, -9, HammerController::kStrikeDepth - HammerController::kLift});
  // The head points along the view, so that from here a hammer over a nail covers it.
  hammer->transform().SetRotation(Math::LookRotation(camera.transform().Forward()));
  constexpr float kGrip = -5.6f;
  GameObject* swing = GameObject::Create("Swing", &hammer->transform());
  swing->transform().SetLocalPosition({0, kGrip, 0});
  const float headY = -yAxis - kGrip;
  constexpr float kFace = 0;  // the face at the origin's depth: between a fresh nail's head and its next

  // Along its axis from the striking face, with a bell behind the face and a ring at the poll.
  LatheDef headShape;
  headShape.profile = {{0, -1.9f},   {1.12f, -1.9f}, {1.26f, -1.76f}, {1.26f, -1.2f}, {0.94f, -0.9f}, {0.94f, 0.7f},
                       {1.12f, 1.0f}, {1.12f, 1.45f}, {0.98f, 1.62f}, {0, 1.66f}};
  headShape.segments = 32;
  MeshRenderer* head = MakeMeshObject("Head", TransformMesh(MakeLathe(headShape), AlongZ(kFace - 1.9f)),
                                      Glossy("Steel", Hex(0x9fb0c6), 0.8f, 0.7f), &swing->transform());
  head->transform().SetLocalPosition({0, headY, 0});

  WoodGrainDef ash{.seed = 21, .light = Hex(0xf6dfbf), .dark = Hex(0xe2bf93), .lines = 5};
  MeshRenderer* handle = MakeMeshObject("Handle", MakeCapsule({0.44f, headY + 0.6f, 20, 6}), WoodSurface("Ash", ash, 0.3f),
                                        &swing->transform());
  handle->transform().SetLocalPosition({0, headY / 2 - 0.3f, -0.2f});
  MeshRenderer* grip = MakeMeshObject("Grip", MakeCapsule({0.56f, 3.6f, 20, 6}), Glossy("Grip", Hex(0xf2a7b8), 0.35f),
                                      &swing->transform());
  grip->transform().SetLocalPosition({0, 1.0f, -0.2f});

  auto* swingRule = hammer->AddComponent<HammerSwing>();
  swingRule->pivot = swing;
  swingRule->strikeDepth = HammerController::kStrikeDepth;
  swingRule->lift = HammerController::kLift;
  return hammer;
}

ParticleSystem* MakeSparks(GameObject& hammer) {
  Transform* head = hammer.transform().Find("Swing/Head");
  GameObject* sparks = GameObject::Create("Sparks", head ? head : &hammer.transform());
  sparks->transform().SetLocalPosition({0, 0, 0.9f});
  sparks->transform().SetLocalEulerAngles({180, 0, 0});  // back out of the board, towards the viewer
  // Out from under the face's rim, all round.
  ParticleSystem* ps = AddOneShotBurst(*sparks, 18, MakeSpeckMaterial("Spark", 64, 0.5f));
  ps->coneAngle = 88;
  ps->radius = 1.3f;
  ps->startSpeed = {5, 11};
  ps->startLifetime = {0.3f, 0.6f};
  ps->startSize = {0.22f, 0.45f};
  ps->gravityModifier = 0.6f;
  ps->drag = 2.5f;
  ps->endSize = 0.3f;
  return ps;
}

}  // namespace

void BuildHammerScene(Scene&) {
  ToyStageDef stage;
  // Far off and narrow, so that a hammer over a nail looks it from anywhere on the board.
  stage.camera = {{0, -42.2f, -87.2f}, {0, 0.2f, kBoardFace}, 21, Hex(0xeef2ee)};
  // A felt-green workbench behind the boards.
  stage.backdropTop = Hex(0xcfe8dc);
  stage.backdropBottom = Hex(0xe8f1e4);
  stage.light.eulerDegrees = {40, -25, 0};
  stage.backdropDistance = 160;  // behind the boards
  Camera* camera = MakeToyStage(stage);

  GameObject* workshop = GameObject::Create("Workshop");
  GameObject* first = MakeBoard("Board_Pine", HammerController::kRestX,
                                {.seed = 5, .light = Hex(0xf3cb93), .dark = Hex(0xdca36a), .lines = 6}, workshop->transform());
  GameObject* second = MakeBoard("Board_Cedar", HammerController::kWaitingX,
                                 {.seed = 9, .light = Hex(0xeab39b), .dark = Hex(0xcf8c74), .lines = 8}, workshop->transform());

  auto* controller = workshop->AddComponent<HammerController>();
  RegisterNailTop(controller->yAxis);
  LayerMask::SetLayerName(kNailLayer, "Nail");
  LayerMask::SetLayerName(kBoardLayer, "Board");
  controller->mainCamera = camera;
  controller->rangeCheck = 120;
  controller->layerCheck = LayerMask::GetMask({"Nail", "Board"});
  controller->_currentBG = first;
  controller->_nextBG = second;
  controller->_nailTops = kNailTopPath;
  auto nail = Mesh::Make(NailMesh(), "Nail");
  const std::array<std::shared_ptr<Material>, 2> rusts{Rust("Rusty nail", Hex(0xb8704c), 3), Rust("Old nail", Hex(0xa07a68), 4)};
  for (int i = 0; i < kNails; ++i) controller->_rusties.push_back(MakeNail(i, nail, rusts[i % 2]));

  GameObject* hammer = MakeHammer(controller->yAxis, *camera);
  controller->_hammer = hammer;
  controller->_parEffect = MakeSparks(*hammer);
  controller->audioSource = workshop->AddComponent<AudioSource>();
  controller->audio_Default = Clips::Get("wood_knock");
  for (int i = 0; i < 3; ++i) controller->audioNails.push_back(Clips::Get("nail_strike_" + std::to_string(i)));
  controller->numberText = MakeCounterPill(CreateCanvas("NailCounter")->transform(), "numberText", std::nullopt,
                                           kCounterBetweenButtons);
}

}  // namespace vindra
