// Builds the fireworks toy: a night sky over a small town seen through an orthographic camera,
// the fuse that follows the finger, the firework templates and the controller.
#include "toys/Game_13/scene.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipCache.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/ParticleSystem.h"
#include "toys/Game_13/FireWork.h"
#include "toys/Game_13/FireworkShells.h"
#include "toys/Game_13/NightSky.h"
#include "toys/Kit/ToyScene.h"

namespace vindra {

namespace {

constexpr float kFuseZ = 1, kShellZ = 2, kSkyZ = 5;

// Golden sparks spitting from the fuse and falling away in short streaks.
GameObject* MakeFuse(const std::shared_ptr<Texture>& spark) {
  ParticleSystem* fuse = MakeSparks("MiniFirework", nullptr, spark);
  fuse->playOnAwake = false;
  fuse->Stop();
  fuse->transform().SetPosition({0, 0, kFuseZ});
  fuse->rateOverTime = 110;
  fuse->radius = 0.04f;
  fuse->startSpeed = {0.4f, 3.0f};
  fuse->startLifetime = {0.18f, 0.45f};
  fuse->startSize = {0.1f, 0.2f};
  fuse->startColorA = Hex(0xfff6da);
  fuse->startColorB = Hex(0xffc870);
  fuse->endTint = Color(1, 0.55f, 0.3f, 1);
  fuse->gravityModifier = 0.08f;
  fuse->drag = 2;
  fuse->trailSeconds = 0.05f;
  fuse->maxParticles = 120;
  return &fuse->gameObject();
}

void MakeController(Camera& camera, const std::shared_ptr<Texture>& spark) {
  GameObject* holder = GameObject::Create("FireWork");
  auto* controller = holder->AddComponent<FireWork>();
  controller->_mainCamera = &camera;
  controller->_tran_MiniFirework = MakeFuse(spark);
  controller->_tran_Firework = RegisterFireworkShells(kShellZ, spark);
  controller->_audio = holder->AddComponent<AudioSource>();
  controller->_audio->clip = Clips::Get("firework_bang");
  controller->fizz = holder->AddComponent<AudioSource>();
  controller->fizz->clip = Clips::Get("fuse_fizz");
  controller->fizz->SetLoop(true);
  controller->fizz->SetVolume(0.6f);
}

}  // namespace

void BuildFireworksScene(Scene&) {
  Camera* camera = MakeFlatStage(Hex(0x1f2354), Hex(0x3b3a7a));
  MakeNightSky(kSkyZ);
  MakeController(*camera, MakeSparkTexture());
}

}  // namespace vindra
