// Builds the butter toy: a big slice of bread on a wooden board, four lines of three pats of
// butter on it, and the spread counter under the overlay's buttons.
#include "toys/Game_11/scene.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipCache.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/procedural/BoxShapes.h"
#include "engine/procedural/Extrusion.h"
#include "engine/ui/Canvas.h"
#include "toys/Game_11/Butter.h"
#include "toys/Game_11/ButterController.h"
#include "toys/Game_11/ButterLine.h"
#include "toys/Game_11/ButterPictures.h"
#include "toys/Kit/ToyScene.h"
#include "toys/Kit/ToyTrays.h"

namespace vindra {

namespace {

using namespace game11;

constexpr int kButterLayer = 9;
constexpr float kSliceDepth = 0.34f;
constexpr int kLines = 4, kPatsPerLine = 3;
constexpr vec2 kPatPitch{1.32f, 1.18f};  // across a line, and from line to line
constexpr float kPictureSize = 1.55f;    // of a pat's display: the smear spreads over all of it
constexpr float kPatFootprint = 0.82f;   // the part of it a finger spreads

// The slice seen from above, counter-clockwise: straight sides and a bottom with round corners,
// and a crown that swells a little past the sides, dipping between its two lobes.
std::vector<vec2> SliceOutline() {
  constexpr float kHalfWidth = 2.05f, kBottom = -2.55f, kShoulder = 1.25f, kCrown = 1.2f, kFlare = 0.14f;
  constexpr float kCorner = 0.35f;
  constexpr float kPi = std::numbers::pi_v<float>;
  std::vector<vec2> points;
  const auto arc = [&](vec2 centre, float radius, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
      const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
      points.push_back(centre + radius * vec2(std::cos(a), std::sin(a)));
    }
  };
  arc({-kHalfWidth + kCorner, kBottom + kCorner}, kCorner, kPi, 1.5f * kPi, 6);
  arc({kHalfWidth - kCorner, kBottom + kCorner}, kCorner, 1.5f * kPi, 2 * kPi, 6);
  constexpr int kCrownSteps = 40;
  for (int i = 0; i <= kCrownSteps; ++i) {
    const float t = kPi * static_cast<float>(i) / kCrownSteps;  // 0 at the right, π at the left
    const float dip = 0.16f * std::exp(-std::pow((t - kPi / 2) / 0.35f, 2.0f));
    const float x = (kHalfWidth + kFlare * std::sin(t) * 2.2f) * std::cos(t);
    points.push_back({x, kShoulder + (kCrown - dip) * std::sin(t) - kFlare * (1 - std::sin(t))});
  }
  return points;
}

void MakeBoard() {
  const vec3 size{4.95f, 0.32f, 6.3f};
  auto wood = Material::Make("Board", Hex(0xd4a273));
  wood->SetFloat("_Glossiness", 0.2f);
  MeshRenderer* board = MakeMeshObject("Board", MakeRoundedBox({size, 0.16f, 4}), wood);
  board->transform().SetPosition({0, -size.y / 2, 0.1f});
}

// The slice lies on the board, its top facing up; the sides and the rounded edge show the crust.
void MakeSlice() {
  const std::vector<vec2> outline = SliceOutline();
  MeshData slice = MakeExtrusion({outline, kSliceDepth, 0.1f, 3, 40});
  for (size_t i = 0; i < slice.vertices.size(); ++i)
    if (std::abs(slice.normals[i].z) < 0.7f) slice.uv[i] = vec2(0.002f);  // a corner outside the outline: crust
  auto bread = Material::Make("Bread", Colors::white);
  bread->mainTexture = MakeSliceTop(outline, 80);
  bread->SetFloat("_Glossiness", 0.08f);
  MeshRenderer* renderer = MakeMeshObject("Slice", std::move(slice), bread);
  renderer->transform().SetPosition({0, kSliceDepth / 2, 0});
  renderer->transform().SetEulerAngles({90, 0, 0});
}

Butter* MakePat(Transform& line, float x, const ButterData& pictures, int index) {
  GameObject* pat = GameObject::Create("Butter_" + std::to_string(index), &line);
  pat->transform().SetLocalPosition({x, 0, 0});
  pat->transform().SetEulerAngles({90, 0, 0});
  pat->SetLayer(kButterLayer);
  auto* display = pat->AddComponent<SpriteRenderer>();
  display->size = vec2(kPictureSize);
  display->sprite = pictures.m_SpriteStart.front();
  pat->AddComponent<BoxCollider>()->SetSize({kPatFootprint, kPatFootprint, 0});
  auto* butter = pat->AddComponent<Butter>();
  butter->_butterData = pictures;
  butter->_butterData._spriteRenderer = display;
  return butter;
}

std::vector<ButterLine*> MakeLines() {
  ButterData pictures;
  pictures.m_SpriteStart = MakePatPictures();
  pictures.m_SpriteEnd = MakeSmearPictures();
  std::vector<ButterLine*> lines;
  for (int row = 0; row < kLines; ++row) {
    GameObject* holder = GameObject::Create("ButterLine_" + std::to_string(row));
    const float z = (static_cast<float>(kLines - 1) / 2 - static_cast<float>(row)) * kPatPitch.y - 0.12f;
    holder->transform().SetPosition({0, kSliceDepth + 0.006f * static_cast<float>(row + 1), z});
    auto* line = holder->AddComponent<ButterLine>();
    for (int k = 0; k < kPatsPerLine; ++k) {
      const float x = (static_cast<float>(k) - (kPatsPerLine - 1) / 2.0f) * kPatPitch.x;
      line->butters.push_back(MakePat(holder->transform(), x, pictures, row * kPatsPerLine + k));
    }
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

void BuildButterScene(Scene&) {
  ToyStageDef stage;
  stage.camera = {{0, 11.2f, -4.6f}, {0, 0, 0.05f}, 40, Hex(0xf6efe6)};
  stage.light.eulerDegrees = {55, 25, 0};
  stage.light.intensity = 0.72f;
  stage.light.ambient = Hex(0x9c8f86);
  stage.backdropTop = Hex(0xf1e8fb);
  stage.backdropBottom = Hex(0xfdeede);
  Camera* camera = MakeToyStage(stage);
  MakeBoard();
  MakeSlice();

  LayerMask::SetLayerName(kButterLayer, "Butter");
  GameObject* holder = GameObject::Create("ButterController");
  auto* controller = holder->AddComponent<ButterController>();
  controller->_mainCamera = camera;
  controller->_layerCheck = LayerMask::GetMask({"Butter"});
  controller->_audioSource = holder->AddComponent<AudioSource>();
  for (const char* clip : {"butter_spread_1", "butter_spread_2", "butter_spread_3"})
    controller->audioClips.push_back(Clips::Get(clip));
  controller->butterLines = MakeLines();
  Canvas* canvas = CreateCanvas("ButterCanvas");
  controller->_txtShow = MakeCounterPill(canvas->transform());
}

}  // namespace vindra
