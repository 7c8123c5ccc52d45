// Builds the paper-ball toy: a calm room seen from where the thrower stands, a bin on the floor
// that moves between five places, the paper-ball template and the score above it all.
#include "toys/Game_33/scene.h"

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipCache.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/WidgetKit.h"
#include "toys/Game_33/DragController.h"
#include "toys/Game_33/ObjDrag.h"
#include "toys/Game_33/PaperRoom.h"
#include "toys/Kit/ToyScene.h"
#include "toys/Kit/ToyTrays.h"

namespace vindra {

namespace {

// Assembles the scene: stage and camera, room, ball template, then the controller with everything
// it works on. The template is registered under a resource path, and the controller gets that same
// path as a string, so it can make balls without knowing how they are built. The bin, its possible
// places, the score text and the sounds are handed over as plain fields, so a new piece has to be
// created here and assigned to the controller.
constexpr const char* kPaperBallPath = "Game_33/PaperBall";
// Heights are 0 because the bin's origin is at its base. The places stay within 1 unit of the
// middle, clear of the side walls at about 3.1.
constexpr std::array<vec3, 5> kBinPlaces{{{-0.85f, 0, 2.0f}, {0.9f, 0, 2.5f}, {0, 0, 3.3f}, {-1.0f, 0, 4.2f}, {1.0f, 0, 4.6f}}};

void RegisterPaperBall() {
  auto paper = Material::Make("Paper", Hex(0xfbf8f1), ShaderKind::Lambert);
  auto mesh = Mesh::Make(MakePaperBall(33), "PaperBall");
  // The lambda keeps the mesh and material alive and shares them, so every ball has the same
  // crumples and a new one costs only its objects and components.
  Resources::Register(kPaperBallPath, [paper, mesh](Transform* parent) {
    MeshRenderer* ball = MakeMeshObject("PaperBall", mesh, paper, parent);
    auto* collider = ball->gameObject().AddComponent<SphereCollider>();
    // The collider uses the plain radius, while the drawn facets lie slightly inside or outside
    // it.
    collider->SetRadius(kPaperBallRadius);
    collider->SetMaterial({0.7f, 0.25f});
    auto* body = ball->gameObject().AddComponent<Rigidbody>();
    body->SetMass(0.2f);
    body->SetDrag(0.1f);
    body->SetAngularDrag(0.8f);
    // Smooths the drawn motion between physics steps, which matters for a small, fast ball.
    body->SetInterpolation(RigidbodyInterpolation::Interpolate);
    ball->gameObject().AddComponent<ObjDrag>();
    return &ball->gameObject();
  });
}

// Empty objects that serve only as markers; the controller reads positions from their transforms.
std::vector<Transform*> MakePlaces() {
  std::vector<Transform*> places;
  for (size_t i = 0; i < kBinPlaces.size(); ++i) {
    GameObject* place = GameObject::Create("Place_" + std::to_string(i));
    place->transform().SetPosition(kBinPlaces[i]);
    places.push_back(&place->transform());
  }
  return places;
}

Text* MakeScore() { return MakeCounterPill(CreateCanvas("TrashCanvas")->transform()); }

}  // namespace

void BuildTrashScene(Scene&) {
  ToyStageDef stage;
  stage.camera = {{0, 4.3f, -2.1f}, {0, -0.2f, 4.3f}, 52, Hex(0xeef1fb)};
  stage.light.eulerDegrees = {55, -25, 0};
  stage.light.intensity = 0.9f;
  stage.light.ambient = Hex(0xa79fb5);  // a warm room
  Camera* camera = MakeToyStage(stage);
  MakePaperRoom();
  // Comes before any throw, since the controller looks the template up by this path.
  RegisterPaperBall();

  GameObject* go = GameObject::Create("DragController");
  auto* controller = go->AddComponent<DragController>();
  controller->objDrag = kPaperBallPath;
  controller->tranXotRac = MakeBin();
  controller->listPosRandom = MakePlaces();
  controller->audioSource = go->AddComponent<AudioSource>();
  controller->audioDrag = Clips::Get("whoosh");
  // The name must match the one in TrashClips, where the chime's recipe is listed.
  controller->audioTrue = Clips::Get("bin_chime");
  controller->mainCamera = camera;
  controller->textNumber = MakeScore();
}

}  // namespace vindra
