// Builds the pencil sharpener: a chunky painted pencil pushed up into a rounded sharpener, the
// count of pencils used up at the top, and the whole screen below the overlay listening for a
// finger circling the pencil.
#include "toys/Game_48/scene.h"

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipCache.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/procedural/BoxShapes.h"
#include "engine/procedural/RevolvedShapes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/WidgetKit.h"
#include "toys/Game_48/GotButController.h"
#include "toys/Game_48/PencilIcon.h"
#include "toys/Game_48/PencilShapes.h"
#include "toys/Game_48/ShavingCurls.h"
#include "toys/Kit/OneShotBurst.h"
#include "toys/Kit/ToyLooks.h"
#include "toys/Kit/ToyScene.h"
#include "toys/Kit/ToyTrays.h"

namespace vindra {

namespace {

// Used once upwards and three times downwards in `MakePencil`; the offsets must cancel for the
// pencil's foot to sit at the holder's origin.
constexpr float kMiddle = 3;  // the pencil's pivot sits halfway up a fresh body
// The body is built in the first of these, and the controller receives the whole list in this
// order.
constexpr std::array<unsigned, 6> kPaints{0xf2806f, 0xffc93d, 0x6fcf9f, 0x6fb3ee, 0xa98be8, 0xff9f6b};

// A shaving shows both its faces.
std::shared_ptr<Material> ShavingWood() {
  auto wood = WoodSurface(
      "Pencil wood", {.width = 64, .height = 128, .seed = 17, .light = Hex(0xf6e0bf), .dark = Hex(0xe7c497), .lines = 4},
      0.2f);
  wood->doubleSided = true;
  return wood;
}

// The holder (turned and moved) carries the pencil at its middle; the body is scaled from its
// foot, where the ferrule and the eraser stay their size.
GotButController* MakePencil(GameObject& input) {
  // The pencil node is raised by `kMiddle` and its parts are lowered by the same amount, so the
  // body's foot lands at `kRestHeight` while a turn of the pencil node swings about a point 3
  // units up.
  GameObject* holder = GameObject::Create("PencilHolder");
  holder->transform().SetPosition({0, GotButController::kRestHeight, 0});
  GameObject* pencil = GameObject::Create("Pencil", &holder->transform());
  pencil->transform().SetLocalPosition({0, kMiddle, 0});
  GameObject* body = GameObject::Create("PencilScale", &pencil->transform());
  // This node's origin is the body's foot, so scaling it along y pulls the top down and leaves the
  // foot against the ferrule. The ferrule and the eraser hang from the pencil node instead, out of
  // reach of that scale.
  body->transform().SetLocalPosition({0, -kMiddle, 0});
  MakeMeshObject("Paint", PencilShapes::Body(), Glossy("Paint", Hex(kPaints[0]), 0.45f), &body->transform());
  MeshRenderer* ferrule = MakeMeshObject("Ferrule", PencilShapes::Ferrule(), Glossy("Ferrule", Hex(0xd9dde6), 0.85f, 0.7f),
                                         &pencil->transform());
  ferrule->transform().SetLocalPosition({0, -kMiddle, 0});
  MeshRenderer* eraser = MakeMeshObject("Eraser", PencilShapes::Eraser(), Glossy("Eraser", Hex(0xf7b3c2), 0.25f),
                                        &pencil->transform());
  eraser->transform().SetLocalPosition({0, -kMiddle, 0});

  // The controller lives on the input area's object, apart from the pencil, and reaches what it
  // moves through these pointers.
  auto* controller = input.AddComponent<GotButController>();
  controller->pencilTr = pencil;
  controller->pencilScale = body;
  for (unsigned rgb : kPaints) controller->paints.push_back(Hex(rgb));
  return controller;
}

ParticleSystem* MakeDust(Transform& sharpener) {
  GameObject* dust = GameObject::Create("Dust", &sharpener);
  dust->transform().SetLocalEulerAngles({90, 0, 0});  // the cone along -y, out of the mouth
  ParticleSystem* ps = AddOneShotBurst(*dust, 2, MakeSpeckMaterial("Dust", 32, 0.5f));
  ps->duration = 0.1f;  // played at every shaving step
  ps->coneAngle = 50;
  ps->radius = 0.9f;
  ps->startSpeed = {0.6f, 1.8f};
  ps->startLifetime = {0.4f, 0.8f};
  ps->startSize = {0.06f, 0.14f};
  ps->startColorA = Hex(0xe9c99e);
  ps->startColorB = Hex(0x9a94a6);  // a little graphite among the wood dust
  ps->gravityModifier = 0.5f;
  ps->maxParticles = 80;
  return ps;
}

// Curls are created as children of this slot object and start at its origin, so its position
// decides where they come out. It has to move together with the visible "Slot" box in
// `MakeSharpener`: that box is 0.12 thick around x = 2.27, so its inner face is at 2.21, and curls
// start just behind it at 2.2.
ShavingCurls* MakeCurls(Transform& sharpener) {
  GameObject* slot = GameObject::Create("ShavingSlot", &sharpener);
  slot->transform().SetLocalPosition({2.2f, 0.9f, -0.3f});
  auto* curls = slot->AddComponent<ShavingCurls>();
  // Both meshes are cut at the same 0.72 of the width, so wood and painted edge meet without a gap
  // or an overlap. Change the two numbers together.
  curls->woodMesh = Mesh::Make(PencilShapes::Curl(0, 0.72f), "Curl");
  curls->edgeMesh = Mesh::Make(PencilShapes::Curl(0.72f, 1), "Curl edge");
  curls->wood = ShavingWood();
  return curls;
}

Transform& MakeSharpener() {
  // The sharpener's origin is its mouth, placed 0.9 below the top of a fresh pencil: the body
  // reaches 6.6 above `kRestHeight` and the mouth sits at 5.7, so the pencil is already inside the
  // block at rest. Deriving it from both constants keeps that overlap when either one changes.
  const float mouth = GotButController::kRestHeight + PencilShapes::kBodyLength - 0.9f;
  GameObject* sharpener = GameObject::Create("Sharpener");
  sharpener->transform().SetPosition({0, mouth, 0});
  MakeMeshObject("Block", PencilShapes::SharpenerBlock(), Glossy("Sharpener", Hex(0x9fdccb), 0.6f), &sharpener->transform());
  MakeMeshObject("Collar", PencilShapes::SharpenerMouth(), Glossy("Collar", Hex(0x78b8a8), 0.5f), &sharpener->transform());
  MeshRenderer* blade = MakeMeshObject("Blade", MakeRoundedBox({{1.9f, 0.55f, 0.1f}, 0.04f, 2}),
                                       Glossy("Blade", Hex(0xe4e9f2), 0.9f, 0.8f), &sharpener->transform());
  // Negative z is the side towards the camera, which stands at z = -22, so the blade shows on the
  // block's front.
  blade->transform().SetLocalPosition({-0.2f, 0.75f, -1.72f});
  blade->transform().SetLocalEulerAngles({0, 0, -6});
  MeshRenderer* screw = MakeMeshObject("Screw", MakeSphere({0.14f, 16, 8}), Glossy("Screw", Hex(0xb9c1cf), 0.8f, 0.7f),
                                       &blade->transform());
  // Placed relative to the blade, so the screw follows its position and its 6 degree tilt.
  screw->transform().SetLocalPosition({-0.62f, 0, -0.06f});
  MeshRenderer* slot = MakeMeshObject("Slot", MakeRoundedBox({{0.12f, 0.7f, 1.6f}, 0.05f, 2}),
                                      Glossy("Slot", Hex(0x4d6f68), 0.2f), &sharpener->transform());
  slot->transform().SetLocalPosition({2.27f, 0.9f, -0.2f});
  return sharpener->transform();
}

// A full-screen, see-through area under the overlay that takes the finger's events.
GameObject& MakeInputArea() {
  Canvas* canvas = CreateCanvas("SharpenerInput");
  UiImage* area = MakePanel("TurnArea", canvas->transform(), {}, Colors::clear, 0);
  // Stretched over the whole canvas, so circling the pencil can start anywhere on the screen and
  // needn't touch the pencil itself.
  Fill(*area->GetComponent<RectTransform>());
  return area->gameObject();
}

}  // namespace

void BuildPencilScene(Scene&) {
  ToyStageDef stage;
  stage.camera = {{0, -0.1f, -22}, {0, -0.1f, 0}, 40, Hex(0xf1edfb)};
  stage.backdropTop = Hex(0xe9e3fb);
  stage.backdropBottom = Hex(0xfbeee6);
  stage.light.eulerDegrees = {35, -35, 0};
  Camera* camera = MakeToyStage(stage);

  // The sharpener comes first because the dust, the curls, the soft shade and both audio sources
  // are attached to it. The controller is made next, and the lines below fill in the references it
  // works with.
  Transform& sharpener = MakeSharpener();
  GotButController* controller = MakePencil(MakeInputArea());
  controller->mainCamera = camera;
  controller->par = MakeDust(sharpener);
  controller->curls = MakeCurls(sharpener);
  MakeSoftShade(sharpener, {7, 13}, {0.5f, -3.2f, 4}, Color(0.36f, 0.3f, 0.5f, 0.12f));

  controller->audioSource = sharpener.gameObject().AddComponent<AudioSource>();
  // Clips are looked up by name: "pencil_done" and "pencil_shave" must match the recipes in
  // `PencilSounds`, while "whoosh" is not one of them and has to be registered elsewhere.
  controller->audioClip = Clips::Get("pencil_done");
  controller->clipRise = Clips::Get("whoosh");
  // The rasp gets a source of its own, so its looping, its volume and its starts and stops leave
  // the pop and the whoosh alone.
  auto* loop = sharpener.gameObject().AddComponent<AudioSource>();
  loop->clip = Clips::Get("pencil_shave");
  loop->SetLoop(true);
  loop->SetVolume(0.8f);
  controller->shavingLoop = loop;
  controller->numberText = MakeCounterPill(CreateCanvas("PencilCounter")->transform(), "numberText", std::nullopt,
                                           kCounterBetweenButtons);
}

}  // namespace vindra
