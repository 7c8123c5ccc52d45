// Builds the switch board: three bulbs hanging over three toggles, two slide switches with their
// lamps, a row of wall switches drawn as pictures, and the toy's own home button.
#include "toys/Game_10/scene.h"

#include <array>

#include "engine/audio/ClipCache.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/procedural/Icons.h"
#include "engine/procedural/ImageDraw.h"
#include "engine/procedural/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/WidgetKit.h"
#include "toys/Game_10/BoardShapes.h"
#include "toys/Game_10/BulbGlow.h"
#include "toys/Game_10/GamePlay_1.h"
#include "toys/Game_10/SwitchButton.h"
#include "toys/Game_10/SwitchButton3D.h"
#include "toys/Kit/ToyScene.h"

namespace vindra {

namespace {

// Assembles the toy in code: a stage, a board with a Face transform on its front, then lights and
// switches parented to that face, so their positions are relative to the board. A bulb or lamp is
// made before its 3D switch, which keeps a pointer to the light and toggles it, while a BulbGlow
// on the glass watches the same light. Switches carry a collider on one layer, the tap's raycast
// is masked to that layer, and the object hit receives Do_Action, so collider and switch component
// sit on the same object.
constexpr int kSwitchLayer = 8;
constexpr vec2 kBoardSize{4.3f, 6.1f};
constexpr vec3 kBoardCentre{0, 0.3f, 0};
constexpr float kColumn = 1.35f;  // between the columns of bulbs, toggles and pictures

const Color kWarmLight = Hex(0xffd7a0);

// Handed to the builders so that they share one set of materials; face is a plain reference, good
// only while the board object lives.
struct Board {
  Transform& face;  // on the board's surface: x right, y up, -z towards the camera
  std::shared_ptr<Material> plastic;
  std::shared_ptr<Material> glass;
  std::shared_ptr<Texture> halo;
};

Board MakeBoard() {
  auto wood = Material::Make("Board", Hex(0xf7cdb9));
  wood->SetFloat("_Glossiness", 0.25f);
  MeshRenderer* board = MakeMeshObject("SwitchBoard", BoardShape::Board(kBoardSize), wood);
  board->transform().SetPosition(kBoardCentre);
  GameObject* face = GameObject::Create("Face", &board->transform());
  face->transform().SetLocalPosition({0, 0, -0.18f});
  auto plastic = Material::Make("Plastic", Colors::white);
  plastic->SetFloat("_Glossiness", 0.5f);
  auto glass = Material::Make("Glass", Hex(0xfff8ea));
  glass->SetFloat("_Glossiness", 0.85f);
  // The picture is white because its colour comes from each BulbGlow's haloColor.
  auto halo = Texture::Make(MakeGlowSprite({128, Colors::white, 2.2f}), "Halo", {true, true, false});
  // The shelf is 3.9 long, 0.4 less than the board's width, and its depth of 0.95 reaches past the
  // bulbs, which hang 0.62 out.
  MakeMeshObject("Shelf", BoardShape::Shelf(kBoardSize.x - 0.4f, 0.95f), plastic, &face->transform())
      ->transform()
      .SetLocalPosition({0, 2.82f, 0});
  return {face->transform(), plastic, glass, halo};
}

// The light gets an object of its own, so glass, socket and halo can hang from it and share its
// position. `on` must equal the isOn of the switch that toggles it, because that switch only
// inverts the light.
Light* MakeLight(Transform& parent, const char* name, vec3 at, Color color, float range, bool on) {
  GameObject* go = GameObject::Create(name, &parent);
  go->transform().SetLocalPosition(at);
  Light* light = go->AddComponent<Light>();
  light->type = LightType::Point;
  light->color = color;
  light->intensity = 1.2f;
  light->range = range;
  light->SetEnabled(on);
  return light;
}

// A lamp's glass and halo that follow its light.
void MakeGlow(const Board& board, Light& light, MeshRenderer& glass, float haloSize) {
  // Added to the glass's own object, which is where MakeSlides looks it up again to change its
  // colours.
  auto* glow = glass.gameObject().AddComponent<BulbGlow>();
  glow->light = &light;
  glow->glass = &glass;
  GameObject* haloObject = GameObject::Create("Halo", &light.transform());
  haloObject->transform().SetLocalPosition({0, 0, 0.3f});
  auto* halo = haloObject->AddComponent<SpriteRenderer>();
  halo->sprite = board.halo;
  halo->size = vec2(haloSize);
  glow->halo = halo;
}

Light* MakeBulb(const Board& board, int column, bool on) {
  // Columns 0, 1 and 2 fall at x = -1.35, 0 and 1.35. The toggles use the same formula, so each
  // bulb hangs straight above its own.
  const vec3 at(kColumn * (column - 1), 1.75f, -0.62f);
  Light* light = MakeLight(board.face, ("Bulb_" + std::to_string(column + 1)).c_str(), at, kWarmLight, 3.2f, on);
  MeshRenderer* glass = MakeMeshObject("Glass", BoardShape::BulbGlass(), board.glass, &light->transform());
  MakeMeshObject("Socket", BoardShape::BulbSocket(), board.plastic, &light->transform());
  MakeGlow(board, *light, *glass, 2.0f);
  return light;
}

// The part of a 3D switch that a tap hits, with the moving part under it.
SwitchButton3D& MakeSwitch3D(const Board& board, const std::string& name, vec3 at, vec3 touchSize, MeshData moving,
                             ButtonState off, ButtonState on, bool isOn, Light* light, const char* clip) {
  GameObject* root = GameObject::Create(name, &board.face);
  root->transform().SetLocalPosition(at);
  // The tap's raycast is masked to this layer and would miss the switch on another one.
  root->SetLayer(kSwitchLayer);
  auto* touch = root->AddComponent<BoxCollider>();
  touch->SetSize(touchSize);
  // Moves the box out of the board so that its back lies on the surface: a depth of 0.75 puts the
  // centre at z = -0.375 and the front at -0.75.
  touch->SetCenter({0, 0, -touchSize.z / 2});
  // The part hangs below the object with the collider, so the area to tap stays put while the part
  // moves.
  MeshRenderer* part = MakeMeshObject("Moving", std::move(moving), board.plastic, &root->transform());
  const ButtonState& rest = isOn ? on : off;
  // Posed here because SwitchButton3D::Start records the resting pose without moving anything.
  part->transform().SetLocalPosition(rest.pos);
  part->transform().SetLocalEulerAngles(rest.rot);
  auto* button = root->AddComponent<SwitchButton3D>();
  button->trans = &part->gameObject();
  button->stateOff = off;
  button->stateOn = on;
  button->isOn = isOn;
  button->pointLight = light;
  button->audioChangeClip = Clips::Get(clip);
  return *button;
}

void MakeToggles(const Board& board) {
  constexpr std::array<unsigned, 3> kTips{0xf4a3b8, 0x9fdcc0, 0x9ccbf2};
  for (int column = 0; column < 3; ++column) {
    // Only the middle toggle starts on. The one flag goes to both the bulb and the switch, which
    // keeps them in step.
    const bool on = column == 1;
    Light* bulb = MakeBulb(board, column, on);
    const vec3 at(kColumn * (column - 1), 0.45f, 0);
    MakeMeshObject("TogglePlate_" + std::to_string(column + 1), BoardShape::Plate({0.8f, 1.15f}, Hex(0xfdf9f3)),
                   board.plastic, &board.face)
        ->transform()
        .SetLocalPosition(at);
    // Both poses share a pivot 0.06 out of the board and differ only in tilt, so a flick swings
    // the lever through 56 degrees about x.
    const ButtonState down{{0, 0, -0.06f}, {-28, 0, 0}}, up{{0, 0, -0.06f}, {28, 0, 0}};
    MakeSwitch3D(board, "Toggle_" + std::to_string(column + 1), at, {0.8f, 1.15f, 0.75f}, BoardShape::Lever(Hex(kTips[column])),
                 down, up, on, bulb, "switch_toggle");
  }
}

void MakeSlides(const Board& board) {
  constexpr std::array<unsigned, 2> kLamps{0x8fe0b4, 0xf7a8c4};
  for (int i = 0; i < 2; ++i) {
    const bool on = i == 0;
    const float x = i == 0 ? -1.0f : 1.0f;
    MakeMeshObject("SlidePlate_" + std::to_string(i + 1), BoardShape::Plate({1.4f, 1.2f}, Hex(0xfdf9f3)), board.plastic,
                   &board.face)
        ->transform()
        .SetLocalPosition({x, -0.95f, 0});
    Light* lamp = MakeLight(board.face, ("Lamp_" + std::to_string(i + 1)).c_str(), {x, -0.62f, -0.22f}, Hex(kLamps[i]),
                            1.3f, on);
    // The dome keeps 55 percent of the lamp's colour and takes 45 percent pale grey, so it still
    // hints at its colour when unlit.
    auto tint = Material::Make("Lamp glass " + std::to_string(i + 1), glm::mix(Hex(kLamps[i]), Hex(0xe9e6ee), 0.45f));
    tint->SetFloat("_Glossiness", 0.85f);
    MeshRenderer* dome = MakeMeshObject("Dome", BoardShape::LampDome(), tint, &lamp->transform());
    // The light is 0.22 out from the face, so moving the dome back by 0.14 leaves its origin 0.08
    // out.
    dome->transform().SetLocalPosition({0, 0, 0.14f});
    MakeGlow(board, *lamp, *dome, 0.9f);
    // MakeGlow leaves the warm default colours in place; the lamp's own replace them here.
    auto* glow = dome->GetComponent<BulbGlow>();
    glow->glowColor = Hex(kLamps[i]) * 0.6f;
    glow->haloColor = Color(vec3(Hex(kLamps[i])), 0.6f);
    MakeMeshObject("Slot", BoardShape::Slot(0.72f), board.plastic, &board.face)
        ->transform()
        .SetLocalPosition({x, -1.2f, 0});
    // Off is left and on is right: the knob travels 0.4 within a slot 0.72 long and never turns.
    const ButtonState left{{-0.2f, 0, 0}, {0, 0, 0}}, right{{0.2f, 0, 0}, {0, 0, 0}};
    MakeSwitch3D(board, "Slide_" + std::to_string(i + 1), {x, -1.2f, 0}, {0.9f, 0.45f, 0.3f},
                 BoardShape::SlideKnob(Hex(0xc7b5f3)), left, right, on, lamp, "switch_slide");
  }
}

void MakeWallSwitches(const Board& board) {
  using BoardShape::FlatKind;
  // This array and kNames are read by the same column, so their orders must match.
  constexpr std::array<FlatKind, 3> kKinds{FlatKind::Paddle, FlatKind::PushButton, FlatKind::Dial};
  constexpr std::array<const char*, 3> kNames{"Paddle", "PushButton", "Dial"};
  for (int column = 0; column < 3; ++column) {
    GameObject* go = GameObject::Create(std::string("Wall_") + kNames[column], &board.face);
    // The small step out of the board keeps the picture from lying in the same plane as the
    // surface.
    go->transform().SetLocalPosition({kColumn * (column - 1), -2.1f, -0.02f});
    go->SetLayer(kSwitchLayer);
    auto* picture = go->AddComponent<SpriteRenderer>();
    picture->size = vec2(0.98f);
    go->AddComponent<BoxCollider>()->SetSize({0.98f, 0.98f, 0});
    auto* button = go->AddComponent<SwitchButton>();
    const std::string name = kNames[column];
    button->_Sprite_On = Texture::Make(BoardShape::FlatSwitchPicture(kKinds[column], true), name + " on");
    button->_Sprite_Off = Texture::Make(BoardShape::FlatSwitchPicture(kKinds[column], false), name + " off");
    button->_sprite = picture;
    button->audioClip = Clips::Get("switch_wall");
    // The middle switch starts off, the outer two on. SwitchButton has no flag of its own: the
    // picture showing is its state, so it must be one of these two.
    picture->sprite = column == 1 ? button->_Sprite_Off : button->_Sprite_On;
  }
}

void MakeHomeButton(GamePlay_1& gamePlay) {
  Canvas* canvas = CreateCanvas("SwitchBoardUI");
  const Placement spot{{0.5f, 0}, {0.5f, 0.5f}, {0, 168}, {84, 84}};
  MakeShadow(canvas->transform(), spot, 42);
  Button* home = MakeButton("HomeBtn", canvas->transform(), spot, Color(1, 1, 1, 0.95f), 42);
  MakeIconImage("Icon", home->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {44, 44}},
                Texture::Make(MakeIcon(IconKind::Home, 96), "Home icon"), Hex(0x8e86a8));
  // The listener tests this Ref at each click, so a click after the component is gone does
  // nothing.
  Ref<GamePlay_1> target(&gamePlay);
  home->onClick.AddListener([target] {
    if (target) target->HomeBtn();
  });
}

}  // namespace

void BuildSwitchBoardScene(Scene&) {
  ToyStageDef stage;
  stage.camera = {{0, 0, -12.5f}, {0, 0, 0}, 40, Hex(0xeeeefb)};
  stage.light.eulerDegrees = {36, -24, 0};
  stage.light.intensity = 0.7f;
  stage.light.ambient = Hex(0x8e95aa);
  stage.backdropTop = Hex(0xe6e3f8);
  stage.backdropBottom = Hex(0xfbece6);
  MakeToyStage(stage);
  const Board board = MakeBoard();
  MakeToggles(board);
  MakeSlides(board);
  MakeWallSwitches(board);

  LayerMask::SetLayerName(kSwitchLayer, "Switch");
  auto* gamePlay = GameObject::Create("GamePlay")->AddComponent<GamePlay_1>();
  // The mask is looked up by name, so the layer has to be named first.
  gamePlay->m_layerCheck = LayerMask::GetMask({"Switch"});
  // The camera stands 12.5 in front of the origin, so 40 reaches the board with room to spare.
  gamePlay->m_Distance_Check = 40;
  MakeHomeButton(*gamePlay);
}

// A toggle switch on its plate, lever up, under a lit bulb.
Image DrawSwitchBoardIcon(int size) {
  Image icon(size, size, Colors::clear);
  const float s = static_cast<float>(size);
  const Paint erase{Colors::white, PaintMode::Erase};
  // Positions are fractions of the size with y growing upwards: the bulb's centre at 0.72 is above
  // the plate, which ends at 0.44.
  FillCircle(icon, {0.5f * s, 0.72f * s}, 0.16f * s, {});
  FillRoundedRect(icon, {0.43f * s, 0.5f * s}, {0.57f * s, 0.6f * s}, 0.03f * s, {});
  // Three rays fan out over the bulb, starting at 0.21 from its centre to leave a gap around its
  // 0.16 radius.
  for (float a : {30.0f, 90.0f, 150.0f}) {
    const vec2 d(std::cos(a * Math::Deg2Rad), std::sin(a * Math::Deg2Rad));
    DrawLine(icon, vec2(0.5f, 0.72f) * s + d * 0.21f * s, vec2(0.5f, 0.72f) * s + d * 0.27f * s, 0.04f * s, {});
  }
  FillRoundedRect(icon, {0.3f * s, 0.08f * s}, {0.7f * s, 0.44f * s}, 0.08f * s, {});
  // Pivot and lever are cut out of the plate as clear holes, so the plate has to be filled first.
  FillCircle(icon, {0.5f * s, 0.2f * s}, 0.06f * s, erase);
  DrawLine(icon, {0.5f * s, 0.2f * s}, {0.58f * s, 0.36f * s}, 0.06f * s, erase);
  return icon;
}

}  // namespace vindra
