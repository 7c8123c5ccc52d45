// Builds the sandbox scene ("Playground"): lit shapes that spin, hop and answer taps, a pile of
// falling blocks, a crystal to cut and shatter, sparks, and a few widgets.
#include "toys/Sandbox/SandboxScene.h"

#include "toys/Sandbox/BoxPile.h"
#include "toys/Sandbox/Breakable.h"
#include "toys/Sandbox/SandboxToys.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipCache.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SceneKit.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/procedural/BoxShapes.h"
#include "engine/procedural/Icosphere.h"
#include "engine/procedural/RevolvedShapes.h"
#include "engine/procedural/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/WidgetKit.h"

namespace vindra {

namespace {

// Each call makes a new material, so changing one object's look leaves the others alone. Gloss
// ranges here from 0.2 for the floor to 0.9 for the crystal.
std::shared_ptr<Material> Soft(const char* name, unsigned rgb, float gloss = 0.6f) {
  auto m = Material::Make(name, Hex(rgb));
  m->SetFloat("_Glossiness", gloss);
  return m;
}

void MakeShapes() {
  MeshRenderer* spinner = MakeMeshObject("Spinner", MakeTorus({0.55f, 0.2f, 48, 24}), Soft("Mint", 0x9ee3c9));
  spinner->transform().SetPosition({-1.0f, 2.3f, 0});
  // Spin turns about the world's up axis, so the ring keeps this tilt while its face sweeps round.
  spinner->transform().SetEulerAngles({70, 0, 0});
  spinner->gameObject().AddComponent<sandbox::Spin>();

  MeshRenderer* hopper = MakeMeshObject("Hopper", MakeSphere({0.42f, 48, 24}), Soft("Peach", 0xffc2a8));
  // Hopper takes its base height from this position when it starts, so at the default height it
  // hops between 2.3 and 2.8.
  hopper->transform().SetPosition({1.05f, 2.3f, 0});
  hopper->gameObject().AddComponent<sandbox::Hopper>();

  MeshRenderer* block = MakeMeshObject("TapTarget", MakeRoundedBox({vec3(0.8f), 0.18f, 6}), Soft("Lilac", 0xc9b6f2));
  block->transform().SetPosition({1.0f, 0.2f, 0});
  block->transform().SetEulerAngles({20, 30, 0});
  // TapCounter finds its object by raycast, so the block needs a collider; its size matches the
  // box's outer size.
  block->gameObject().AddComponent<BoxCollider>()->SetSize(vec3(0.8f));
  block->gameObject().AddComponent<AudioSource>();
  // TapCounter resets the scale to 1 on each tap, so the block has to be sized through its mesh
  // and not its transform. It also looks for the AudioSource on this same object.
  block->gameObject().AddComponent<sandbox::TapCounter>();
}

void MakeCrystal() {
  // Held in a variable because the renderer and the collider are both built from it.
  auto mesh = Mesh::Make(MakeIcosphere({0.55f, 1}), "Crystal");
  auto outside = Soft("Crystal", 0x9fc9ff, 0.9f);
  MeshRenderer* crystal = MakeMeshObject("Crystal", mesh, outside);
  crystal->transform().SetPosition({-0.9f, 0.3f, 0});
  // Breakable only reacts when a ray hits this very object, so the collider belongs on the crystal
  // itself. A convex shape suits it, as an icosphere has no hollows.
  auto* collider = crystal->gameObject().AddComponent<MeshCollider>();
  collider->SetConvex(true);
  collider->SetSharedMesh(std::make_shared<const MeshData>(mesh->Data()));
  crystal->gameObject().AddComponent<AudioSource>();
  auto* breakable = crystal->gameObject().AddComponent<sandbox::Breakable>();
  // Pieces share the whole crystal's material, so their outer skin looks unchanged; the cut faces
  // are paler and much duller, which makes them stand out.
  breakable->outside = outside;
  breakable->inside = Soft("Crystal inside", 0xeaf4ff, 0.3f);
}

void MakeFloorAndPile() {
  MeshRenderer* floor = MakeMeshObject("Floor", MakeRoundedBox({{3.4f, 0.2f, 2.4f}, 0.1f, 4}), Soft("Cream", 0xf6efe4, 0.2f));
  // With a thickness of 0.2 around this centre, the top surface lies at -0.5.
  floor->transform().SetPosition({0, -0.6f, 0});
  floor->gameObject().AddComponent<BoxCollider>()->SetSize({3.4f, 0.2f, 2.4f});
  auto* pile = GameObject::Create("Pile")->AddComponent<sandbox::BoxPile>();
  // Blocks are created as children of this transform, so moving it moves the whole drop: the
  // lowest block of each drop starts at -0.4 + 2.5 = 2.1 in the world, and z runs from 0.3 to 0.9,
  // behind the crystal and the tap block.
  pile->transform().SetPosition({0, -0.4f, 0.6f});
  pile->colors = {Soft("Rose", 0xf7a8b8), Soft("Sky", 0xa8c8ff), Soft("Lemon", 0xffe29a), Soft("Sage", 0xb8e0c8)};
}

ParticleSystem* MakeSparks() {
  GameObject* sparks = GameObject::Create("Sparks");
  sparks->transform().SetPosition({0, 1.4f, -0.5f});
  auto* ps = sparks->AddComponent<ParticleSystem>();
  auto glow = Material::Make("Spark glow", Colors::white, ShaderKind::Unlit);
  // Alpha blending lets the glow sprite's soft edge fade into the background; without it the
  // square of the texture could show.
  glow->blend = BlendMode::Alpha;
  glow->mainTexture = Texture::Make(MakeGlowSprite({64, Colors::white, 2.0f}), "Glow");
  ps->SetSharedMaterial(glow);
  ps->startColorA = Hex(0xffd27a);
  ps->startColorB = Hex(0xff9ecb);
  ps->startSpeed = {1.5f, 3.0f};
  ps->startSize = {0.08f, 0.2f};
  ps->gravityModifier = 0.4f;
  // No steady stream: sparks come from the burst of 60 below and from the 40 that
  // SandboxPanel::Sparkle emits on each press.
  ps->rateOverTime = 0;
  ps->duration = 1.5f;
  ps->bursts = {{0.0f, 60}};
  return ps;
}

void MakePanel(ParticleSystem* sparks) {
  Canvas* canvas = CreateCanvas("SandboxCanvas", 0);
  auto* panel = canvas->gameObject().AddComponent<sandbox::SandboxPanel>();
  panel->sparks = sparks;
  // Two sources, because the rain has its own loop, volume and stop: stopping it must not cut off
  // a pop, and its 0.6 must not quieten one.
  panel->effects = canvas->gameObject().AddComponent<AudioSource>();
  panel->rain = canvas->gameObject().AddComponent<AudioSource>();
  // SetRain only plays and stops, so the clip has to be in place beforehand.
  panel->rain->clip = Clips::Get("rain");
  panel->rain->SetLoop(true);
  panel->rain->SetVolume(0.6f);
  Transform& root = canvas->transform();
  MakeLabel("txt_Title", root, {{0.5f, 1}, {0.5f, 1}, {0, -150}, {600, 70}}, "Playground", 52, Hex(0x3b3552),
            TextAnchor::MiddleCenter, true);
  MakeLabel("txt_Hint", root, {{0.5f, 1}, {0.5f, 1}, {0, -205}, {640, 44}}, "Tap the crystal, the block, the buttons",
            26, Hex(0x6b6584));
  // The buttons sit 150 to either side of the bottom centre and are 260 wide, which leaves a gap
  // of 40 between them.
  Button* sparkle = MakeButton("btn_Sparkle", root, {{0.5f, 0}, {0.5f, 0}, {-150, 200}, {260, 90}}, Hex(0x8f86ff), 45);
  MakeLabel("txt_Sparkle", sparkle->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {260, 90}}, "Sparkle", 32,
            Colors::white, TextAnchor::MiddleCenter, true);
  sparkle->onClick.AddListener([panel] { panel->Sparkle(); });
  Button* rain = MakeButton("btn_Rain", root, {{0.5f, 0}, {0.5f, 0}, {150, 200}, {260, 90}}, Hex(0xdcd8ff), 45);
  Text* rainLabel = MakeLabel("txt_Rain", rain->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {260, 90}},
                              "Rain: off", 32, Hex(0x3b3552), TextAnchor::MiddleCenter, true);
  rain->onClick.AddListener([panel, rainLabel] {
    // The source itself is asked, so there is no second flag to keep in step. It must be read
    // before SetRain changes it, and the label then follows the same value.
    bool on = !panel->rain->IsPlaying();
    panel->SetRain(on);
    rainLabel->text = on ? "Rain: on" : "Rain: off";
  });
}

}  // namespace

void BuildSandboxScene(Scene&) {
  Camera* camera = MakeCamera({{0, 2.2f, -9.5f}, {0, 0.9f, 0}, 40});
  MakeLight();
  MakeBackdrop(*camera, Hex(0xdfe9f7), Hex(0xf7e6ee));
  MakeShapes();
  MakeCrystal();
  MakeFloorAndPile();
  // The sparks are made first because the panel keeps a pointer to them for its button.
  MakePanel(MakeSparks());
}

}  // namespace vindra

namespace vindra {

}  // namespace vindra
