// Builds the ball tray: a soft felt tray filling the screen, seen straight on through an
// orthographic camera, with five holes and six pearly steel balls; its walls sit just outside the
// screen's edges, whatever its shape.
#include "toys/Game_15/scene.h"

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipCache.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Colliders2D.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/procedural/Icosphere.h"
#include "engine/procedural/ImageDraw.h"
#include "toys/Game_15/Ball.h"
#include "toys/Game_15/BallController.h"
#include "toys/Game_15/HoleController.h"
#include "toys/Game_15/HoleWell.h"
#include "toys/Game_15/TrayShapes.h"
#include "toys/Kit/ToyScene.h"

namespace vindra {

namespace {

constexpr float kTrayBallRadius = 0.42f;
constexpr float kTrayHoleRadius = 0.7f;
constexpr float kTrayViewHalfHeight = 8;  // 16 units tall; 9 wide at 9:16, 12 at 3:4
// Wells and shades lie a little behind the balls (which roll at z = 0); the fitting rays' plane
// behind them all.
constexpr float kTrayWellDepth = 0.6f;
constexpr float kTrayBackDepth = 1.5f;
constexpr float kTrayWallLength = 200;  // walls meet well beyond any screen's corners

constexpr std::array<vec2, 5> kTrayHoles{{{-2.6f, 4.3f}, {2.5f, 2.7f}, {-2.3f, -2.5f}, {2.6f, -4.3f}, {-0.6f, -6.2f}}};

struct TrayBall {
  vec2 start;
  unsigned rgb;
};
constexpr std::array<TrayBall, 6> kTrayBalls{{{{-1.2f, 1.0f}, 0xf4a3b9},
                                             {{0.1f, 1.5f}, 0x8fd6b9},
                                             {{1.3f, 0.7f}, 0x8db8ee},
                                             {{-0.8f, -0.3f}, 0xbca3ee},
                                             {{0.6f, -0.5f}, 0xf5d27a},
                                             {{-0.2f, -1.5f}, 0xf6b08a}}};

const Color kTrayShadow = Color(0.24f, 0.22f, 0.36f, 1);

std::shared_ptr<Material> VertexColoured(const std::string& name, bool blended) {
  auto material = Material::Make(name, Colors::white, ShaderKind::Unlit);
  if (blended) material->blend = BlendMode::Alpha;
  return material;
}

// A dip in the felt under a light from the upper left: a bright lip fading into the felt, and
// shade deepening towards its middle, deepest under the upper left rim.
MeshData HoleDip() {
  const float r = kTrayHoleRadius;
  const Color lip = Hex(0xffffff);
  return TrayShape::ShadedDisc({{0, Hex(0x58537a), {-0.08f * r, 0.12f * r}},
                                {0.5f * r, Hex(0x77729a), {-0.06f * r, 0.09f * r}},
                                {0.84f * r, Hex(0xa7a3c4), {-0.02f * r, 0.03f * r}},
                                {0.92f * r, Hex(0xd6d4e4)},
                                {0.95f * r, lip},
                                {r, Color(vec3(lip), 0)}});
}

void MakeHoles(Transform& tray, AudioSource& source) {
  auto dip = Mesh::Make(HoleDip(), "HoleDip");
  auto material = VertexColoured("Hole", true);
  for (size_t i = 0; i < kTrayHoles.size(); ++i) {
    MeshRenderer* hole = MakeMeshObject("Hole_" + std::to_string(i + 1), dip, material, &tray);
    hole->transform().SetPosition({kTrayHoles[i], kTrayWellDepth});
    hole->gameObject().AddComponent<HoleController>();
    auto* well = hole->gameObject().AddComponent<HoleWell>();
    well->radius = kTrayHoleRadius;
    well->audioSource = &source;
    well->dropClip = Clips::Get("ball_drop");
    well->returnClip = Clips::Get("pop");
  }
}

std::shared_ptr<Material> Pearl(unsigned rgb) {
  auto material = Material::Make("Ball", Hex(rgb));
  material->SetFloat("_Glossiness", 0.9f);
  material->SetFloat("_Metallic", 0.2f);
  return material;
}

std::vector<Ball*> MakeBalls(Transform& tray) {
  auto sphere = Mesh::Make(MakeIcosphere({kTrayBallRadius, 2}), "Ball");
  const Color shade(vec3(kTrayShadow), 0.28f);
  auto shadow = Mesh::Make(TrayShape::ShadedDisc({{0, shade}, {kTrayBallRadius * 1.15f, Color(vec3(shade), 0)}}, 24),
                           "BallShadow");
  auto shadowMaterial = VertexColoured("BallShadow", true);
  std::vector<Ball*> balls;
  for (size_t i = 0; i < kTrayBalls.size(); ++i) {
    MeshRenderer* view = MakeMeshObject("Ball_" + std::to_string(i + 1), sphere, Pearl(kTrayBalls[i].rgb), &tray);
    GameObject& go = view->gameObject();
    go.transform().SetPosition({kTrayBalls[i].start, 0});
    MakeMeshObject("Shadow", shadow, shadowMaterial, &go.transform())
        ->transform()
        .SetLocalPosition({0.1f, -0.16f, kTrayWellDepth - 0.1f});
    auto* body = go.AddComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    body->SetMass(1);
    body->SetDrag(0.35f);
    body->SetAngularDrag(0.5f);
    auto* collider = go.AddComponent<CircleCollider2D>();
    collider->SetRadius(kTrayBallRadius);
    collider->SetMaterial({0.15f, 0.45f});
    auto* ball = go.AddComponent<Ball>();
    ball->_rigid = body;
    balls.push_back(ball);
  }
  return balls;
}

// A wall of the tray, 2 thick so that its inner face lies one unit from its middle, with the soft
// shade it casts on the felt along that face; `turnDegrees` about z turns the shade's fade, which
// runs along -y, into the tray.
Transform* MakeWall(Transform& tray, const std::string& name, vec2 at, bool horizontal, float turnDegrees) {
  GameObject* wall = GameObject::Create(name, &tray);
  wall->transform().SetPosition({at, 0});
  wall->AddComponent<BoxCollider2D>()->SetSize(horizontal ? vec2(kTrayWallLength, 2) : vec2(2, kTrayWallLength));
  const Color edge(kTrayShadow.r, kTrayShadow.g, kTrayShadow.b, 0.14f);
  MeshRenderer* shade = MakeMeshObject("Shade", TrayShape::EdgeShade(kTrayWallLength, 0.7f, edge, Color(vec3(edge), 0)),
                                       VertexColoured("WallShade", true), &wall->transform());
  const quat turn = glm::angleAxis(glm::radians(turnDegrees), vec3(0, 0, 1));
  shade->transform().SetLocalRotation(turn);
  shade->transform().SetLocalPosition(turn * vec3(0, -1, 0) + vec3(0, 0, kTrayWellDepth - 0.05f));
  return &wall->transform();
}

Border MakeWalls(Transform& tray) {
  Border border;
  border.m_border_Top = MakeWall(tray, "Wall_Top", {0, kTrayViewHalfHeight + 1}, true, 0);
  border.m_border_Bot = MakeWall(tray, "Wall_Bot", {0, -kTrayViewHalfHeight - 1}, true, 180);
  border.m_border_Right = MakeWall(tray, "Wall_Right", {5.5f, 0}, false, -90);
  border.m_border_Left = MakeWall(tray, "Wall_Left", {-5.5f, 0}, false, 90);
  return border;
}

}  // namespace

void BuildBallTrayScene(Scene&) {
  ToyStageDef stage;
  stage.camera = {{0, 0, -10}, {0, 0, 0}, 40, Hex(0xe8efe9), true, kTrayViewHalfHeight};
  stage.light = {{35, -25, 0}, Hex(0xfff6ea), 0.95f, Hex(0x8e95ab)};
  stage.backdropTop = Hex(0xdcefe6);
  stage.backdropBottom = Hex(0xeee5f5);
  Camera* camera = MakeToyStage(stage);

  GameObject* trayObject = GameObject::Create("BallTray");
  Transform& tray = trayObject->transform();
  // What the wall-fitting rays hit: a plane behind the whole tray.
  GameObject* back = GameObject::Create("TrayBack", &tray);
  back->transform().SetPosition({0, 0, kTrayBackDepth});
  back->AddComponent<BoxCollider>()->SetSize({400, 400, 0.2f});

  auto* source = trayObject->AddComponent<AudioSource>();
  auto* controller = trayObject->AddComponent<BallController>();
  controller->_border = MakeWalls(tray);
  controller->_mainCamera = camera;
  controller->audioSource = source;
  controller->audioClip = Clips::Get("ball_knock");
  MakeHoles(tray, *source);
  controller->_balls = MakeBalls(tray);
}

// A tray with three holes and two balls.
Image DrawBallTrayIcon(int size) {
  Image icon(size, size, Colors::clear);
  const float s = static_cast<float>(size);
  FillRoundedRect(icon, vec2(0.12f * s), vec2(0.88f * s), 0.16f * s, {});
  FillRoundedRect(icon, vec2(0.18f * s), vec2(0.82f * s), 0.11f * s, {Colors::white, PaintMode::Erase});
  for (const vec2 hole : {vec2(0.33f, 0.68f), vec2(0.66f, 0.55f), vec2(0.4f, 0.32f)})
    FillCircle(icon, hole * s, 0.075f * s, {});
  for (const vec2 ball : {vec2(0.6f, 0.3f), vec2(0.47f, 0.5f)}) FillCircle(icon, ball * s, 0.06f * s, {});
  return icon;
}

}  // namespace vindra
