// Builds the xylophone: eight bars of a C major scale in rainbow colours, longest and lowest at
// the bottom, resting on two wooden rails that close in towards the short bars, on a soft mat.
#include "toys/Game_51/scene.h"

#include <array>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipCache.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/procedural/BoxShapes.h"
#include "engine/procedural/RevolvedShapes.h"
#include "toys/Game_51/Xylophone.h"
#include "toys/Game_51/XylophoneController.h"
#include "toys/Kit/ToyLooks.h"
#include "toys/Kit/ToyScene.h"

namespace vindra {

namespace {

using namespace game51;

constexpr int kBarLayer = 10;
constexpr int kBars = 8;
constexpr float kPitch = 0.74f, kBarDepth = 0.56f, kBarHeight = 0.2f;
constexpr float kLongest = 4.3f, kShortest = 2.6f;
constexpr float kRailHeight = 0.22f;
// The rails hold each bar this far out from its middle, as a share of its length: near where
// a bar that rings barely moves.
constexpr float kRailShare = 0.28f;

struct BarLook {
  const char* note;  // the Kit's clip "xylo_<note>"
  unsigned rgb;
};
constexpr std::array<BarLook, kBars> kBarLooks{{{"C5", 0xf48f98},
                                                {"D5", 0xf5ad7c},
                                                {"E5", 0xf1cf6a},
                                                {"F5", 0x9bd37f},
                                                {"G5", 0x76cbb9},
                                                {"A5", 0x7eaaea},
                                                {"B5", 0x9c90e4},
                                                {"C6", 0xcd8fe0}}};

float BarLength(int index) { return kLongest + (kShortest - kLongest) * static_cast<float>(index) / (kBars - 1); }
float BarZ(int index) { return (static_cast<float>(index) - (kBars - 1) / 2.0f) * kPitch; }

void MakeMat() {
  const vec3 size{kLongest + 0.5f, 0.2f, kBars * kPitch + 1.1f};
  MeshRenderer* mat = MakeMeshObject("Mat", MakeRoundedBox({size, 0.1f, 4}), Glossy("Mat", Hex(0xe6d8f4), 0.1f));
  mat->transform().SetPosition({0, -size.y / 2, 0});
}

// A rail from under the longest bar's end to under the shortest bar's, on the side `side` (±1).
void MakeRail(float side) {
  const vec3 from(side * kRailShare * kLongest, 0, BarZ(0) - kPitch * 0.6f);
  const vec3 to(side * kRailShare * kShortest, 0, BarZ(kBars - 1) + kPitch * 0.6f);
  const float length = glm::length(to - from);
  MeshRenderer* rail =
      MakeMeshObject(side < 0 ? "Rail_Left" : "Rail_Right", MakeRoundedBox({{0.34f, kRailHeight, length}, 0.1f, 4}),
                     Glossy("Rail", Hex(0xd6a77a), 0.25f));
  rail->transform().SetPosition((from + to) / 2.0f + vec3(0, kRailHeight / 2, 0));
  rail->transform().SetEulerAngles({0, glm::degrees(std::atan2(to.x - from.x, to.z - from.z)), 0});
}

// Two silver pins hold the bar to the rails.
void MakePins(Transform& bar, float length, const std::shared_ptr<Mesh>& pin, const std::shared_ptr<Material>& silver) {
  for (const float side : {-1.0f, 1.0f}) {
    MeshRenderer* head = MakeMeshObject(side < 0 ? "Pin_Left" : "Pin_Right", pin, silver, &bar);
    head->transform().SetLocalPosition({side * kRailShare * length, kBarHeight / 2, 0});
  }
}

Xylophone* MakeBar(Transform& parent, int index, const std::shared_ptr<Mesh>& pin,
                   const std::shared_ptr<Material>& silver) {
  const BarLook& look = kBarLooks[static_cast<size_t>(index)];
  const float length = BarLength(index);
  const vec3 size{length, kBarHeight, kBarDepth};
  MeshRenderer* renderer = MakeMeshObject(std::string("Bar_").append(look.note), MakeRoundedBox({size, 0.08f, 3}),
                                          Glossy("Bar", Hex(look.rgb), 0.45f), &parent);
  GameObject& bar = renderer->gameObject();
  bar.transform().SetPosition({0, kRailHeight + kBarHeight / 2, BarZ(index)});
  bar.SetLayer(kBarLayer);
  bar.AddComponent<BoxCollider>()->SetSize(size);
  MakePins(bar.transform(), length, pin, silver);
  auto* xylophone = bar.AddComponent<Xylophone>();
  xylophone->audioSource = bar.AddComponent<AudioSource>();
  xylophone->_audioClip = Clips::Get(std::string("xylo_").append(look.note));
  return xylophone;
}

}  // namespace

void BuildXylophoneScene(Scene&) {
  ToyStageDef stage;
  stage.camera = {{0, 12.8f, -6.1f}, {0, 0, 0.1f}, 40, Hex(0xf2eefa)};
  stage.light = SoftLight({58, 20, 0});
  stage.light.intensity = 0.7f;
  stage.backdropTop = Hex(0xe3e7fb);
  stage.backdropBottom = Hex(0xfdeaf2);
  Camera* camera = MakeToyStage(stage);
  MakeMat();
  MakeRail(-1);
  MakeRail(1);
  const std::shared_ptr<Mesh> pin = Mesh::Make(MakeSphere({0.06f, 12, 6}), "Pin");
  const std::shared_ptr<Material> silver = Glossy("Pin", Hex(0xe4e6ee), 0.8f, 0.6f);
  GameObject* bars = GameObject::Create("Bars");
  for (int i = 0; i < kBars; ++i) MakeBar(bars->transform(), i, pin, silver);

  LayerMask::SetLayerName(kBarLayer, "Bar");
  GameObject* holder = GameObject::Create("XylophoneController");
  auto* controller = holder->AddComponent<XylophoneController>();
  controller->mainCamera = camera;
  controller->_layerCheck = LayerMask::GetMask({"Bar"});
}

}  // namespace vindra
