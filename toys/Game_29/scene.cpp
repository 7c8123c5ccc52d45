// Builds the glass-wiping toy: a window onto a calm seaside morning, fogged over; the finger's
// soft brush wipes the fog off, and the pane fogs up again once it is clean.
#include "toys/Game_29/scene.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipCache.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/ChangeCounter.h"
#include "engine/graphics/PaintableTexture.h"
#include "engine/physics/MeshCollider.h"
#include "engine/procedural/PlaneMesh.h"
#include "toys/Game_29/CleanScript.h"
#include "toys/Game_29/FogPicture.h"
#include "toys/Kit/FingerBrush.h"
#include "toys/Kit/ToyScene.h"
#include "toys/Kit/WindowView.h"

namespace vindra {

namespace {

constexpr float kFogZ = 2;
constexpr ivec2 kFogPixels{256, 356};  // some 2.4 screen pixels each: mist needs no more

WindowViewDef SeasideMorning() {
  WindowViewDef view;
  view.skyTop = Hex(0xb7c4f2);
  view.skyHorizon = Hex(0xffdcd2);
  view.sun = Hex(0xffe3c8);
  view.sunGlow = Hex(0xffd7c4, 0.5f);
  view.sunAt = {0.3f, 0.58f};
  view.sea = true;
  view.hills = {Hex(0xc8d4ec), Hex(0xb7dcc4), Hex(0xa4d2b4)};
  view.trees = Hex(0x86c4a0);
  view.seed = 29;
  return view;
}

// What the finger's rays hit: the fog's quad grown under the frame, its texture coordinates
// running on past 0 and 1, so that a finger on the frame still wipes the edge of the glass.
std::shared_ptr<const MeshData> ReachOfTheFinger(const Rect& pane) {
  constexpr float kMargin = 0.45f;
  const vec2 size(pane.width, pane.height), grown = size + 2 * kMargin;
  MeshData quad = MakePlane({grown, {1, 1}, PlaneFacing::Front});
  for (vec2& uv : quad.uv) uv = (uv - 0.5f) * grown / size + 0.5f;
  return std::make_shared<const MeshData>(std::move(quad));
}

// The fogged glass over the pane.
MeshRenderer* MakeFog(const Rect& pane) {
  auto mist = Material::Make("Fog", Colors::white, ShaderKind::Unlit);
  mist->blend = BlendMode::Alpha;
  MeshRenderer* fog = MakeMeshObject("FoggedPane", MakePlane({{pane.width, pane.height}, {1, 1}, PlaneFacing::Front}), mist);
  fog->transform().SetPosition({pane.center(), kFogZ});
  fog->gameObject().AddComponent<MeshCollider>()->SetSharedMesh(ReachOfTheFinger(pane));
  fog->gameObject().AddComponent<PaintableTexture>()->SetContent(DrawFog(kFogPixels.x, kFogPixels.y, 29), "fog");
  return fog;
}

void MakeBrush(Camera& camera) {
  auto* brush = GameObject::Create("FingerBrush")->AddComponent<FingerBrush>();
  brush->camera = &camera;
  brush->brush.radius = 19;  // a fingertip, in fog pixels
  brush->brush.softness = 0.6f;
  brush->brush.opacity = 0.85f;
  brush->brush.spacing = 0.2f;
  brush->brush.mode = BrushMode::Erase;
}

void MakeCleanScript(MeshRenderer& fog) {
  GameObject* holder = GameObject::Create("CleanScript");
  auto* counter = holder->AddComponent<ChangeCounter>();
  counter->paintableTexture = fog.GetComponent<PaintableTexture>();
  counter->target = ChangeCounter::Target::Unpainted;
  auto* clean = holder->AddComponent<CleanScript>();
  clean->p3DChangeCounter = counter;
  clean->p3DPaintableTexture = counter->paintableTexture;
  clean->fog = &fog;
  clean->audioSource = holder->AddComponent<AudioSource>();
  clean->clipClean = Clips::Get("pane_clean");
}

}  // namespace

void BuildGlassWipingScene(Scene&) {
  Camera* camera = MakeFlatStage(Hex(0xe4e9f8), Hex(0xf6ecef));
  const WindowViewDef view = SeasideMorning();
  MakeWindowView(view);
  MeshRenderer* fog = MakeFog(view.pane);
  MakeBrush(*camera);
  MakeCleanScript(*fog);
}

}  // namespace vindra
