// Builds the aquarium: the tank, four kinds of fish as templates, the spawn points off either
// edge at two depths, and the exits beyond them.
#include "toys/Game_59/scene.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipCache.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "toys/Game_59/AquariumController.h"
#include "toys/Game_59/AquariumTank.h"
#include "toys/Game_59/Fish.h"
#include "toys/Game_59/FishShapes.h"
#include "toys/Kit/ToyScene.h"

namespace vindra {

namespace {

constexpr int kFishLayer = 11;
// Spawn points sit this far out, beyond what the camera sees; the exits begin further out still,
// so that a fish set out at a spawn point is not at an exit already.
constexpr float kSpawnX = 5.2f;
constexpr float kExitX = 6.4f;
constexpr float kExitWidth = 2;

std::vector<std::string> RegisterFishKinds() {
  auto scales = Material::Make("Fish", Colors::white);
  scales->SetFloat("_Glossiness", 0.55f);
  std::vector<std::string> paths;
  for (const FishKind& kind : kFishKinds) {
    paths.push_back(std::string("Game_59/") + kind.name);
    auto mesh = Mesh::Make(MakeFishMesh(kind), kind.name);
    Resources::Register(paths.back(), [kind, mesh, scales](Transform* parent) {
      MeshRenderer* fish = MakeMeshObject(kind.name, mesh, scales, parent);
      fish->gameObject().SetLayer(kFishLayer);
      fish->gameObject().AddComponent<BoxCollider>()->SetSize({kind.length, kind.height, kind.thickness * 2});
      fish->gameObject().AddComponent<Rigidbody>()->SetKinematic(true);  // moved by its own swim
      fish->gameObject().AddComponent<Fish>();
      return &fish->gameObject();
    });
  }
  return paths;
}

Transform* MakeAnchor(const std::string& name, const vec3& at) {
  GameObject* anchor = GameObject::Create(name);
  anchor->transform().SetPosition(at);
  return &anchor->transform();
}

void MakeExits() {
  for (const float side : {-1.0f, 1.0f}) {
    GameObject* exit = GameObject::Create("Hole");
    exit->tag = "Hole";
    exit->transform().SetPosition({side * (kExitX + kExitWidth / 2), 0, 0});
    auto* trigger = exit->AddComponent<BoxCollider>();
    trigger->SetSize({kExitWidth, 2 * (AquariumController::kSpawnHeight + 1), 6});
    trigger->SetTrigger(true);
  }
}

}  // namespace

void BuildAquariumScene(Scene&) {
  ToyStageDef stage;
  stage.camera = {{0, 0.2f, -11.6f}, {0, 0.05f, 0}, 40, Hex(0xd9f1f3)};
  stage.light.eulerDegrees = {62, -20, 0};
  stage.backdropTop = Hex(0xe3f4f8);
  stage.backdropBottom = Hex(0xfdf1e6);
  Camera* camera = MakeToyStage(stage);
  MakeAquariumTank();
  MakeExits();

  GameObject* go = GameObject::Create("AquariumController");
  auto* controller = go->AddComponent<AquariumController>();
  LayerMask::SetLayerName(kFishLayer, "Fish");
  controller->_layerCheck = LayerMask::GetMask({"Fish"});
  controller->_rangeCheck = 40;
  // The two edges at two depths: fish from the right swim nearer the glass.
  controller->posRight = MakeAnchor("posRight", {kSpawnX, 0, -0.5f});
  controller->posLeft = MakeAnchor("posLeft", {-kSpawnX, 0, 0.9f});
  controller->mainCamera = camera;
  controller->audioSource = go->AddComponent<AudioSource>();
  controller->audioClip = {Clips::Get("fish_blub"), Clips::Get("fish_blub_high")};
  controller->fishTemplates = RegisterFishKinds();
}

}  // namespace vindra
