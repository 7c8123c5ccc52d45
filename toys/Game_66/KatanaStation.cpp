// Builds the katana, the box, their controller and its two sliders.
#include "toys/Game_66/KatanaStation.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/SceneKit.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/procedural/BoxShapes.h"
#include "engine/ui/WidgetKit.h"
#include "toys/Game_66/GameManager.h"
#include "toys/Game_66/KatanaFeed.h"
#include "toys/Game_66/SliceProps.h"
#include "toys/Game_66/SliceVolumes.h"
#include "toys/Kit/ToySlider.h"
#include "ui/ShellStyle.h"

namespace vindra {

namespace {

using namespace SliceProps;

constexpr float kKatanaTop = kBlockHeight + 0.45f;  // raised clear of the block
constexpr float kBoxStart = -kBlockSize.x - 0.3f;   // the block's end clear of the katana
constexpr float kBoxEnd = -0.35f;                   // the box's face just short of the katana

// A long straight blade along the board's width, its edge at the object's origin, with a guard and
// a wrapped grip towards the viewer. Its trigger is the blade.
GameObject* MakeKatana(float depth) {
  GameObject* katana = GameObject::Create("Katana");
  katana->transform().SetPosition({0, kKatanaTop, depth});
  const vec3 blade{0.05f, 0.42f, 4.4f};
  MeshRenderer* steel = MakeMeshObject("Blade", MakeRoundedBox({blade, 0.02f, 2}), Surface("Katana steel", 0xe4eaf4, 0.95f),
                                       &katana->transform());
  steel->GetMaterial().SetFloat("_Metallic", 0.7f);
  steel->transform().SetLocalPosition({0, blade.y / 2, 0});
  MeshRenderer* guard = MakeMeshObject("Guard", MakeRoundedBox({{0.5f, 0.72f, 0.12f}, 0.05f, 3}),
                                       Surface("Guard", 0xf2c46d, 0.6f), &katana->transform());
  guard->transform().SetLocalPosition({0, blade.y / 2, -blade.z / 2 - 0.06f});
  MeshRenderer* grip = MakeMeshObject("Grip", MakeRoundedBox({{0.2f, 0.3f, 1.7f}, 0.09f, 3}),
                                      Surface("Grip", 0x6e64a8, 0.3f), &katana->transform());
  grip->transform().SetLocalPosition({0, blade.y / 2, -blade.z / 2 - 0.97f});
  auto* edge = katana->AddComponent<BoxCollider>();
  edge->SetSize({0.08f, blade.y, blade.z});
  edge->SetCenter({0, blade.y / 2, 0});
  edge->SetTrigger(true);
  katana->AddComponent<Rigidbody>()->SetKinematic(true);
  katana->AddComponent<Katana>();
  return katana;
}

// The box that pushes the block: a soft pusher at the block's far end, the block's holder.
GameObject* MakeKatanaBox(float depth) {
  GameObject* box = GameObject::Create("Box");
  box->transform().SetPosition({kBoxStart, 0, depth});
  const vec3 pusher{0.5f, 2.2f, kBlockSize.z + 0.3f};
  MeshRenderer* face = MakeMeshObject("Pusher", MakeRoundedBox({pusher, 0.2f, 4}), Surface("Pusher", 0xf6b6c8, 0.35f),
                                      &box->transform());
  face->transform().SetLocalPosition({-pusher.x / 2 - 0.02f, pusher.y / 2, 0});
  MeshRenderer* knob = MakeMeshObject("Knob", MakeRoundedBox({{0.5f, 0.5f, 0.8f}, 0.22f, 4}), Surface("Knob", 0xfff3f6, 0.5f),
                                      &box->transform());
  knob->transform().SetLocalPosition({-pusher.x - 0.2f, pusher.y - 0.5f, 0});
  return box;
}

}  // namespace

void MakeKatanaStation(float depth, Transform& controls) {
  MakeStation(depth);
  GameObject* holder = GameObject::Create("GameManager");
  auto* manager = holder->AddComponent<GameManager>();
  manager->_katana = MakeKatana(depth);
  manager->_box = MakeKatanaBox(depth);

  // The block along the bottom, the katana up the right edge, each with its word.
  Slider* box = MakeToySlider("BoxSlider", controls, {{0.5f, 0}, {0.5f, 0.5f}, {-30, 290}, {520, 28}},
                           Slider::Direction::LeftToRight);
  MakeLabel("txt_Box", controls, {{0.5f, 0}, {0.5f, 0.5f}, {-30, 345}, {520, 40}}, "Slide the block", 28,
            ShellStyle::softInk);
  Slider* katana = MakeToySlider("KatanaSlider", controls, {{1, 0.5f}, {0.5f, 0.5f}, {-62, 40}, {28, 560}},
                              Slider::Direction::BottomToTop);
  katana->SetValueWithoutNotify(1);
  MakeLabel("txt_Katana", controls, {{1, 0.5f}, {0.5f, 0.5f}, {-62, 404}, {140, 40}}, "Katana", 28, ShellStyle::softInk);

  auto* feed = holder->AddComponent<KatanaFeed>();
  feed->manager = manager;
  feed->boxSlider = box;
  feed->katanaSlider = katana;
  feed->templates = RegisterBlocks({"Game_66/Katana", {kBlockSize.x / 2, 0, 0}, true});
  feed->boxStart = kBoxStart;
  feed->boxEnd = kBoxEnd;
  feed->katanaTop = kKatanaTop;
  feed->blockTop = kBlockHeight + 0.02f;
  feed->boardEnd = kBoardEnd;
}

}  // namespace vindra
