// Builds the broken-glass toy: a big window onto a sunny pastel landscape, seen straight on
// through an orthographic camera, and the crack template the controller makes and pools.
#include "toys/Game_55/scene.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipCache.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/graphics/SpriteRenderer.h"
#include "toys/Game_55/BrokenGlassController.h"
#include "toys/Game_55/CrackLook.h"
#include "toys/Game_55/CrackPicture.h"
#include "toys/Kit/ToyScene.h"
#include "toys/Kit/WindowView.h"

namespace vindra {

namespace {

constexpr char kCrackTemplate[] = "BrokenGlass/Crack";
constexpr float kCrackSize = 2.5f;  // world units across; the pane is about 6 wide

std::vector<std::shared_ptr<Texture>> CrackPictures() {
  std::vector<std::shared_ptr<Texture>> pictures;
  for (uint32_t seed = 1; seed <= 4; ++seed)
    pictures.push_back(Texture::Make(DrawStarCrack(seed), "star_crack_" + std::to_string(seed)));
  return pictures;
}

void RegisterCrack() {
  Resources::Register(kCrackTemplate, [pictures = CrackPictures()](Transform* parent) {
    GameObject* crack = GameObject::Create("Crack", parent);
    auto* sprite = crack->AddComponent<SpriteRenderer>();
    sprite->sprite = pictures.front();
    sprite->size = vec2(kCrackSize);
    crack->AddComponent<CrackLook>()->pictures = pictures;
    return crack;
  });
}

void MakeController(Camera& camera) {
  GameObject* holder = GameObject::Create("BrokenGlassController");
  auto* controller = holder->AddComponent<BrokenGlassController>();
  controller->_brokenGlass = kCrackTemplate;
  controller->mainCamera = &camera;
  controller->audioSource = holder->AddComponent<AudioSource>();
  controller->audioClip = Clips::Get("pane_crack");
}

}  // namespace

void BuildBrokenGlassScene(Scene&) {
  Camera* camera = MakeFlatStage(Hex(0xf1e9fb), Hex(0xfbefe9));
  MakeWindowView({});
  RegisterCrack();
  MakeController(*camera);
}

}  // namespace vindra
