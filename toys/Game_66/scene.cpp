// Builds the slicing scene: layered soap, kinetic-sand and cake blocks glide along a board towards
// a knife at its end; the cut-off slices curl away from the blade and drop onto a plate below. A
// second station, a tab away, has a katana and a box that the player moves with two sliders.
#include "toys/Game_66/scene.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipCache.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/procedural/BoxShapes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/WidgetKit.h"
#include "toys/Game_66/AsmrSlicingController.h"
#include "toys/Game_66/KatanaStation.h"
#include "toys/Game_66/SliceModes.h"
#include "toys/Game_66/SliceProps.h"
#include "toys/Game_66/SliceVolumes.h"
#include "engine/graphics/SceneKit.h"
#include "ui/ShellStyle.h"

namespace vindra {

namespace {

using namespace SliceProps;

constexpr float kKnifeRest = kBlockHeight + 0.05f;  // the blade's edge just above the blocks
constexpr float kSpawnX = -2.0f;                    // a new block's middle, its end near the knife
// The katana station: behind the knife's camera, and the knife's station beyond the katana's backdrop.
constexpr float kKatanaDepth = -80;

// The box volume over the board: BoxChecking sets up the next block once one has left it.
void MakeBoxVolume() {
  GameObject* box = GameObject::Create("BoxChecking");
  box->transform().SetPosition({kBoardEnd - kBoardSize.x / 2, kBlockHeight / 2, 0});
  auto* volume = box->AddComponent<BoxCollider>();
  volume->SetSize({kBoardSize.x, kBlockHeight + 0.4f, kBoardSize.z + 0.4f});
  volume->SetTrigger(true);
  box->AddComponent<BoxChecking>();
  box->AddComponent<BoardEdge>();
}

// A cleaver: its blade across the board, its handle towards the viewer.
GameObject* MakeKnife() {
  GameObject* knife = GameObject::Create("Knife");
  knife->transform().SetPosition({0, kKnifeRest, 0});
  GameObject::Create("SlicePoint", &knife->transform());  // the first child: the blade's edge
  const vec3 blade{0.06f, 2.7f, 3.6f};
  MeshRenderer* steel = MakeMeshObject("Blade", MakeBox({blade}), Surface("Steel", 0xdfe6f0, 0.9f), &knife->transform());
  steel->GetMaterial().SetFloat("_Metallic", 0.6f);
  steel->transform().SetLocalPosition({0, blade.y / 2, 0});
  MeshRenderer* grip = MakeMeshObject("Handle", MakeRoundedBox({{0.34f, 0.5f, 1.9f}, 0.16f, 4}),
                                      Surface("Handle", 0xf4b8a4, 0.35f), &knife->transform());
  grip->transform().SetLocalPosition({0, blade.y - 0.45f, -blade.z / 2 - 0.85f});
  auto* edge = knife->AddComponent<BoxCollider>();
  edge->SetSize({0.08f, blade.y, blade.z});
  edge->SetCenter({0, blade.y / 2, 0});
  edge->SetTrigger(true);
  knife->AddComponent<Rigidbody>()->SetKinematic(true);
  return knife;
}

AsmrSlicingController* MakeController(GameObject& knife) {
  auto* controller = knife.AddComponent<AsmrSlicingController>();
  controller->Configure(knife, RegisterBlocks({"Game_66", {kSpawnX, 0, 0}, false}));
  controller->speedChange = 0.55f;
  controller->speedMove = 0.6f;
  auto* loop = knife.AddComponent<AudioSource>();
  loop->clip = Clips::Get("squish_loop");
  loop->SetLoop(true);
  loop->SetVolume(0.7f);
  controller->audioSource = loop;
  controller->audioSourceEffect = knife.AddComponent<AudioSource>();
  controller->clipEnd = Clips::Get("knife_slice");
  return controller;
}

// One of the two tabs in the pill along the bottom, above the banner.
Button* MakeTab(Transform& root, const std::string& name, const std::string& text, float x, Text*& label) {
  constexpr vec2 kSize{180, 76};
  Button* tab = MakeButton(name, root, {{0.5f, 0}, {0.5f, 0.5f}, {x, 180}, kSize}, ShellStyle::paper, 38);
  label = MakeLabel("txt_" + text, tab->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kSize}, text, 30,
                    ShellStyle::ink, TextAnchor::MiddleCenter, true);
  return tab;
}

// The mode tabs and each mode's own controls.
void MakeModes(Camera& camera, AsmrSlicingController& knife) {
  Canvas* canvas = CreateCanvas("SliceCanvas");
  Transform& root = canvas->transform();
  auto* modes = canvas->gameObject().AddComponent<SliceModes>();
  modes->camera = &camera;
  // A little further back as well, so that the box and the plate stay clear of the katana's slider.
  modes->katanaOffset = {0.6f, 1.1f, kKatanaDepth - 1.3f};
  modes->knife = &knife;

  const Placement pill{{0.5f, 0}, {0.5f, 0.5f}, {0, 180}, {384, 92}};
  MakeShadow(root, pill, 46);
  MakePanel("Tabs", root, pill, ShellStyle::paper, 46);
  Text* label = nullptr;
  Button* knifeTab = MakeTab(root, "btn_Knife", "Knife", -94, label);
  modes->knifeTab = knifeTab->GetComponent<UiImage>();
  modes->knifeLabel = label;
  Button* katanaTab = MakeTab(root, "btn_Katana", "Katana", 94, label);
  modes->katanaTab = katanaTab->GetComponent<UiImage>();
  modes->katanaLabel = label;
  knifeTab->onClick.AddListener([modes = Ref(modes)] {
    if (modes) modes->ShowKnife();
  });
  katanaTab->onClick.AddListener([modes = Ref(modes)] {
    if (modes) modes->ShowKatana();
  });

  RectTransform* knifeControls = CreateRect("KnifeControls", root);
  knifeControls->StretchToParent();
  MakeLabel("txt_Hint", knifeControls->transform(), {{0.5f, 0}, {0.5f, 0.5f}, {0, 280}, {640, 44}},
            "Hold to bring the knife down", 28, ShellStyle::softInk);
  modes->knifeControls = &knifeControls->gameObject();
  RectTransform* katanaControls = CreateRect("KatanaControls", root);
  katanaControls->StretchToParent();
  modes->katanaControls = &katanaControls->gameObject();
  MakeKatanaStation(kKatanaDepth, katanaControls->transform());
}

}  // namespace

void BuildAsmrSlicingScene(Scene&) {
  // The toy stage, with a backdrop that goes along when the camera turns to the other station.
  Camera* camera = MakeCamera({{10.2f, 14, -17}, {0.5f, -0.2f, 0}, 42, Hex(0xf3eef6)});
  MakeLight();
  MakeBackdrop(*camera, Hex(0xe4dcf7), Hex(0xfbe7dc))->transform().SetParent(&camera->transform(), true);
  MakeStation(0);
  MakeBoxVolume();
  AsmrSlicingController* controller = MakeController(*MakeKnife());
  MakeModes(*camera, *controller);
}

}  // namespace vindra
