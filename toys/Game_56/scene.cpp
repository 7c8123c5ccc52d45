// Builds the balloon wall: rows of bobbing balloon pictures against a soft sky, each with a
// collider over its rubber, and the confetti burst that every pop copies.
#include "toys/Game_56/scene.h"

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipCache.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/procedural/ImageDraw.h"
#include "engine/tween/Tweens.h"
#include "toys/Game_56/BalloonController.h"
#include "toys/Kit/BalloonPictures.h"
#include "toys/Kit/ConfettiBurst.h"
#include "toys/Kit/ToyLooks.h"
#include "toys/Kit/ToyScene.h"

namespace vindra {

namespace {

constexpr int kBalloonLayer = 8;
constexpr int kColumns = 4, kRows = 5;
constexpr vec2 kSpacing{2.1f, 2.05f};
constexpr float kTopRowY = 4.35f;
constexpr vec2 kPictureSize{2.0f, 2.5f};  // world units, the picture's own proportions

void MakeSky() {
  const std::array<CloudDef, 3> clouds{{{{-2.6f, 5.6f, 4}, 5.5f}, {{2.9f, 1.2f, 4}, 6.5f}, {{-2.2f, -4.4f, 4}, 6}}};
  MakeClouds(clouds);
}

// Rises and falls a little, and sways, each balloon at its own pace.
void Bob(GameObject& balloon) {
  Transform& t = balloon.transform();
  const float seconds = Random::Range(1.6f, 2.4f);
  const float delay = Random::Range(0.0f, 1.2f);
  // Keyed on the object, so that the grow-in of a refill, which kills the transform's tweens,
  // leaves them running.
  Tweens::DOLocalMoveY(t, t.LocalPosition().y + 0.09f, seconds)
      .SetEase(Ease::InOutSine)
      .SetLoops(-1, LoopType::Yoyo)
      .SetDelay(delay)
      .SetTarget(&balloon);
  Tweens::DOLocalRotate(t, t.LocalEulerAngles() + vec3(0, 0, Random::Range(-3.0f, 3.0f)), seconds * 1.3f)
      .SetEase(Ease::InOutSine)
      .SetLoops(-1, LoopType::Yoyo)
      .SetDelay(delay)
      .SetTarget(&balloon);
}

SpriteRenderer* MakeBalloon(Transform& wall, int column, int row) {
  GameObject* balloon = GameObject::Create("Balloon_" + std::to_string(row) + "_" + std::to_string(column), &wall);
  const float stagger = row % 2 == 0 ? -0.3f : 0.3f;
  // Lower rows stand a little nearer, so a string hangs behind the balloon below it.
  balloon->transform().SetLocalPosition({(column - (kColumns - 1) / 2.0f) * kSpacing.x + stagger * 0.5f +
                                             Random::Range(-0.12f, 0.12f),
                                         kTopRowY - row * kSpacing.y + Random::Range(-0.1f, 0.1f), -0.05f * row});
  balloon->transform().SetLocalEulerAngles({0, 0, Random::Range(-7.0f, 7.0f)});
  balloon->SetLayer(kBalloonLayer);
  auto* sprite = balloon->AddComponent<SpriteRenderer>();
  const float size = Random::Range(0.94f, 1.06f);
  sprite->size = kPictureSize * size;
  // The rubber, not the picture's corners or its string, takes the touch.
  const vec2 body = kBalloonLayout.bodyRadii * kPictureSize * size;
  auto* collider = balloon->AddComponent<CapsuleCollider>();
  collider->SetRadius(body.x);
  collider->SetHeight(2 * std::max(body.x, body.y * 1.05f));
  collider->SetCenter(vec3((kBalloonLayout.bodyCentre - vec2(0.5f)) * kPictureSize * size, 0));
  Bob(*balloon);
  return sprite;
}

BalloonController* MakeWall(Camera& camera) {
  GameObject* wall = GameObject::Create("BalloonWall");
  auto* controller = wall->AddComponent<BalloonController>();
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column)
      controller->spriteRenderers.emplace_back(MakeBalloon(wall->transform(), column, row));

  const std::vector<BalloonPicture> balloons = MakeBalloonPictures(true);
  controller->spritesBalloon = PicturesOf(balloons);
  for (const BalloonPicture& balloon : balloons) controller->rubberColors.push_back(balloon.color);
  LayerMask::SetLayerName(kBalloonLayer, "Balloon");
  controller->_layerCheck = LayerMask::GetMask({"Balloon"});
  controller->mainCamera = &camera;
  controller->audioSource = wall->AddComponent<AudioSource>();
  controller->audioClip = Clips::Get("balloon_pop");
  ParticleSystem* burst = MakeConfettiBurst("BalloonBurst");
  burst->sortingOrder = 10;
  controller->_parEffect = burst;
  return controller;
}

}  // namespace

void BuildBalloonWallScene(Scene&) {
  ToyStageDef stage;
  stage.camera.orthographic = true;
  stage.camera.orthographicSize = 8;
  stage.backdropTop = Hex(0xcfe6ff);
  stage.backdropBottom = Hex(0xffe6ee);
  Camera* camera = MakeToyStage(stage);
  MakeSky();
  MakeWall(*camera);
}

Image DrawBalloonWallIcon(int size) {
  Image icon(size, size, Colors::clear);
  const float s = static_cast<float>(size);
  struct Puff {
    vec2 centre;
    float radius;
  };
  // Three balloons in a bunch, their strings meeting below.
  const std::array<Puff, 3> bunch{{{{0.32f, 0.6f}, 0.17f}, {{0.68f, 0.6f}, 0.17f}, {{0.5f, 0.7f}, 0.19f}}};
  const vec2 tie = vec2(0.5f, 0.12f) * s;
  for (const Puff& puff : bunch) {
    const vec2 knot = (puff.centre - vec2(0, puff.radius * 1.15f)) * s;
    DrawLine(icon, knot, tie, 0.025f * s, {});
  }
  for (const Puff& puff : bunch) {
    // A clear rim keeps each balloon apart from the one behind it.
    FillBalloonSilhouette(icon, puff.centre * s, (puff.radius + 0.03f) * s, {Colors::white, PaintMode::Erase});
    FillBalloonSilhouette(icon, puff.centre * s, puff.radius * s);
  }
  return icon;
}

}  // namespace vindra
