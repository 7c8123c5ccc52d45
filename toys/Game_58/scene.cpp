// Builds the stress ball: a soft ball covered in bumps resting on a cushion, with three looks to
// pick from above the banner.
#include "toys/Game_58/scene.h"

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipCache.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/procedural/Icosphere.h"
#include "engine/procedural/RevolvedShapes.h"
#include "engine/procedural/ValueNoise.h"
#include "toys/Game_58/BumpyBallMesh.h"
#include "toys/Game_58/DiseaseBallToyController.h"
#include "toys/Kit/SwatchPicker.h"
#include "toys/Kit/ToyScene.h"

namespace vindra {

namespace {

// Assembles the stress ball scene from a stage, a cushion, the ball and a row of look buttons. The
// three textures are made once and shared: the first dresses the ball, and all of them go to the
// picker, whose buttons call ChangeMa on the controller. The controller sits on an object of its
// own and reaches the bumps, both materials, the squash pivot and the camera through pointers
// filled in here. The stage must come first because it supplies the camera, and the ball before
// the picker because the buttons refer to its controller.
constexpr int kBallLayer = 10;
constexpr float kBallRadius = 2.0f;
constexpr vec3 kBallCentre{0, 0.45f, 0};
constexpr float kBumpDomeRadius = 0.75f;  // a bump at its largest, 0.35, stands 0.26 high
// The count follows 10 * 4^n + 2, the vertices of an icosphere split n times, so one step more
// would mean 642 bump objects.
constexpr int kBumpSubdivisions = 2;      // 162 bumps

struct BallLook {
  const char* button;
  const char* texture;
  unsigned deep, light;
};
// The order matters: textures are matched to looks by index, and the ball starts with the first.
// The array size of 3 is repeated in MakeLookPicker and BuildStressBallScene.
constexpr std::array<BallLook, 3> kLooks{{{"btn_Candy", "ball_candy", 0xf49bb9, 0xffd9e4},
                                          {"btn_Mint", "ball_mint", 0x8fd9bf, 0xd9f6ea},
                                          {"btn_Lilac", "ball_lilac", 0xb9a2f0, 0xe9e0ff}}};

// A soft marbling of two tints, tileable, small: on a lit ball it only needs to show the swirls.
std::shared_ptr<Texture> MakeLookTexture(const BallLook& look) {
  NoiseTextureDef def;
  def.width = def.height = 64;
  def.noise.seed = 58;
  def.cells = 3;
  def.colors = Gradient{{{0.2f, Hex(look.deep)}, {0.8f, Hex(look.light)}}};
  return Texture::Make(MakeNoiseTexture(def), look.texture);
}

std::shared_ptr<Material> Rubber(const std::string& name, const Color& tint, std::shared_ptr<Texture> texture) {
  auto material = Material::Make(name, tint);
  material->mainTexture = std::move(texture);
  material->SetFloat("_Glossiness", 0.45f);
  return material;
}

void MakeCushion() {
  auto velvet = Material::Make("Cushion", Hex(0xc9d7f5), ShaderKind::Lambert);
  MeshRenderer* cushion = MakeMeshObject("Cushion", MakeTorus({1.35f, 0.42f, 40, 12}), velvet);
  // The ball's lowest point is at 0.45 - 2 = -1.55, so the ring's centre lies at -1.5 and follows
  // any change to the ball's height or radius.
  cushion->transform().SetPosition({0, kBallCentre.y - kBallRadius + 0.05f, 0.3f});
  cushion->transform().SetLocalScale({1, 0.6f, 1});
}

// The ball: its collider on the root, and under a squash pivot the body, the rest nubs and the
// bumps, each standing on the surface along its direction.
DiseaseBallToyController* MakeBall(Camera& camera, const std::shared_ptr<Texture>& texture) {
  GameObject* ball = GameObject::Create("StressBall");
  ball->transform().SetPosition(kBallCentre);
  ball->SetLayer(kBallLayer);
  ball->AddComponent<SphereCollider>()->SetRadius(kBallRadius);
  // Squashing scales this child and what hangs under it, while the collider on the root keeps its
  // full round shape.
  GameObject* squash = GameObject::Create("Squash", &ball->transform());

  auto body = Rubber("SquezzyBall", Colors::white, texture);
  body->textureScale = {3, 2};
  MakeMeshObject("Body", MakeIcosphere({kBallRadius, 3}), body, &squash->transform());
  auto bumps = Rubber("Bumps", Hex(0xf4eef2), texture);
  // The nubs and the bumps share these directions, so each bump stands right over its nub.
  const std::vector<vec3> directions = BumpDirections(kBumpSubdivisions);
  MakeMeshObject("Nubs", MakeRestNubs(directions, kBallRadius, 0.2f, 0.07f), bumps, &squash->transform());

  GameObject* controllerObject = GameObject::Create("DiseaseBallToyController");
  auto* controller = controllerObject->AddComponent<DiseaseBallToyController>();
  // One mesh and one material serve every bump; only the transforms differ.
  const auto dome = Mesh::Make(MakeBumpDome(kBumpDomeRadius), "Bump");
  for (size_t i = 0; i < directions.size(); ++i) {
    MeshRenderer* bump = MakeMeshObject("Bump_" + std::to_string(i), dome, bumps, &squash->transform());
    // Sinks the base to 1.97, just under the surface, so that no gap shows around the rim.
    bump->transform().SetLocalPosition(directions[i] * (kBallRadius - 0.03f));
    bump->transform().SetLocalRotation(UpAlong(directions[i]));
    bump->transform().SetLocalScale(controller->_defaultScale);
    controller->_tranBalls.push_back(&bump->transform());
  }
  controller->materialBalls = bumps;
  controller->materialSquezzyBalls = body;
  controller->squashTarget = &squash->transform();
  // The name has to be set before GetMask looks the layer up by it.
  LayerMask::SetLayerName(kBallLayer, "StressBall");
  controller->_layerCheck = LayerMask::GetMask({"StressBall"});
  // The camera is about 12.6 from the ball's centre, well within this reach.
  controller->_rangeCheck = 40;
  controller->mainCamera = &camera;
  controller->audioSource = controllerObject->AddComponent<AudioSource>();
  controller->audioSource->clip = Clips::Get("stress_ball_squish");
  controller->audioSource->SetVolume(0.85f);
  return controller;
}

void MakeLookPicker(DiseaseBallToyController& controller, const std::array<std::shared_ptr<Texture>, 3>& textures) {
  std::vector<SwatchChoice> choices;
  for (size_t i = 0; i < kLooks.size(); ++i)
    choices.push_back({kLooks[i].button, textures[i], [controller = Ref<DiseaseBallToyController>(&controller),
                                                        texture = textures[i]] {
                         // The Ref is tested at each press because the button may outlast the
                         // controller; the captured pointer keeps the texture alive.
                         if (controller) controller->ChangeMa(texture);
                       }});
  MakeSwatchPicker("StressBallCanvas", "LookPicker", std::move(choices));
}

}  // namespace

void BuildStressBallScene(Scene&) {
  ToyStageDef stage;
  stage.camera = {{0, 1.6f, -12.5f}, {0, -0.15f, 0}, 40, Hex(0xf3eefc)};
  stage.light.eulerDegrees = {38, -32, 0};
  stage.backdropTop = Hex(0xe9e4fb);
  stage.backdropBottom = Hex(0xfdebf1);
  Camera* camera = MakeToyStage(stage);
  MakeCushion();
  const std::array<std::shared_ptr<Texture>, 3> textures{MakeLookTexture(kLooks[0]), MakeLookTexture(kLooks[1]),
                                                         MakeLookTexture(kLooks[2])};
  DiseaseBallToyController* controller = MakeBall(*camera, textures[0]);
  MakeLookPicker(*controller, textures);
}

}  // namespace vindra
