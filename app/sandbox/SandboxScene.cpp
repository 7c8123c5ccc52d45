// Builds the sandbox scene: lit shapes that spin, hop and answer taps, and a burst of sparks.
#include "app/sandbox/SandboxScene.h"

#include "app/sandbox/SandboxToys.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SceneKit.h"
#include "engine/procedural/BoxShapes.h"
#include "engine/procedural/RevolvedShapes.h"
#include "engine/procedural/Sprites.h"

namespace vindra {

namespace {
// Sets a small stage of soft-coloured shapes over a floor, with a particle emitter beside them.
// The build runs once, from camera to sparks, and keeps no pointers: afterwards the attached
// components move the spinner, the hopper and the tap target by themselves. Soft makes the
// materials of the shapes, glossy unless told otherwise, as for the floor.
std::shared_ptr<Material> Soft(const char* name, unsigned rgb, float gloss = 0.6f) {
  auto m = Material::Make(name, Hex(rgb));
  m->SetFloat("_Glossiness", gloss);
  return m;
}
}  // namespace

void BuildSandboxScene(Scene&) {
  Camera* camera = MakeCamera({{0, 2.0f, -11}, {0, 0.3f, 0}, 40});
  MakeLight();
  MakeBackdrop(*camera, Hex(0xdfe9f7), Hex(0xf7e6ee));

  MeshRenderer* spinner = MakeMeshObject("Spinner", MakeTorus({0.6f, 0.22f, 48, 24}), Soft("Mint", 0x9ee3c9));
  spinner->transform().SetPosition({-0.9f, 2.0f, 0});
  spinner->transform().SetEulerAngles({70, 0, 0});
  spinner->gameObject().AddComponent<sandbox::Spin>();

  MeshRenderer* hopper = MakeMeshObject("Hopper", MakeSphere({0.55f, 48, 24}), Soft("Peach", 0xffc2a8));
  hopper->transform().SetPosition({-0.8f, -0.15f, 0});
  // The hopper reads its resting height from the object when it starts, so the position has to be
  // in place by then.
  hopper->gameObject().AddComponent<sandbox::Hopper>();

  MeshRenderer* block = MakeMeshObject("TapTarget", MakeRoundedBox({vec3(1.0f), 0.2f, 6}), Soft("Lilac", 0xc9b6f2));
  block->transform().SetPosition({0.9f, -0.1f, 0});
  block->transform().SetEulerAngles({20, 30, 0});
  block->gameObject().AddComponent<sandbox::TapCounter>();

  MeshRenderer* floor = MakeMeshObject("Floor", MakeRoundedBox({{3.6f, 0.2f, 3}, 0.1f, 4}), Soft("Cream", 0xf6efe4, 0.2f));
  // The floor's top is at -0.8 + 0.1 = -0.7, where the sphere's lowest point also lies: -0.15 -
  // 0.55. Moving either one alone leaves a gap or an overlap.
  floor->transform().SetPosition({0, -0.8f, 0});

  GameObject* sparks = GameObject::Create("Sparks");
  sparks->transform().SetPosition({0.6f, 2.2f, 0});
  auto* ps = sparks->AddComponent<ParticleSystem>();
  auto glow = Material::Make("Spark glow", Colors::white, ShaderKind::Unlit);
  glow->blend = BlendMode::Alpha;
  glow->mainTexture = Texture::Make(MakeGlowSprite({64, Colors::white, 2.0f}), "Glow");
  ps->SetSharedMaterial(glow);
  ps->startColorA = Hex(0xffd27a);
  ps->startColorB = Hex(0xff9ecb);
  ps->startSpeed = {1.5f, 3.0f};
  ps->startSize = {0.08f, 0.2f};
  ps->gravityModifier = 0.4f;
  // With no steady rate, the sparks come from the burst of 60 at time 0.
  ps->rateOverTime = 0;
  ps->duration = 1.5f;
  ps->bursts = {{0.0f, 60}};
}

}  // namespace vindra
