// The faces: five clickers in front; a slider and a rocker on the right; the joystick and two
// click knobs on top; the pen dial and the pen clicker on the left; the gear at the back; the
// buzzing pad underneath.
#include "toys/Game_46/CubeFaces.h"

#include <array>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipCache.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/SceneKit.h"
#include "engine/physics/PrimitiveColliders.h"
#include "toys/Game_46/Button_2.h"
#include "toys/Game_46/ButtonClick.h"
#include "toys/Game_46/ButtonClickVector.h"
#include "toys/Game_46/ButtonJoystick.h"
#include "toys/Game_46/ButtonRotate.h"
#include "toys/Game_46/ButtonVibration.h"
#include "toys/Game_46/CubeShapes.h"
#include "toys/Game_46/FidgetCube_Gear.h"
#include "toys/Game_46/FidgetPen.h"

namespace vindra {

namespace {

const Color kCream = Hex(0xfdf9f3);
const Color kLilac = Hex(0xc7b5f3);
const Color kRose = Hex(0xf4a3b8);
const Color kSky = Hex(0x9ccbf2);
const Color kMint = Hex(0x9fdcc0);
const Color kButter = Hex(0xffdf8f);
const Color kPeach = Hex(0xffbb98);

// Two of its members are references, so a Face must not outlive the face's transform or the
// caller's `plastic`. It is only passed down through the builders while they run.
struct Face {
  Transform& frame;
  int layer;
  const std::shared_ptr<Material>& plastic;
};

// A face's frame: x and y across it, -z out of it, the origin on its surface.
Face MakeFace(Transform& body, const char* name, vec3 euler, int layer, const std::shared_ptr<Material>& plastic) {
  GameObject* face = GameObject::Create(name, &body);
  face->transform().SetLocalEulerAngles(euler);
  // The same rotation that turns the frame also carries its origin out to the surface: for the
  // right face, -90° about y takes (0, 0, -1.3) to (1.3, 0, 0).
  face->transform().SetLocalPosition(Math::Euler(euler) * vec3(0, 0, -CubeShape::kHalf));
  return {face->transform(), layer, plastic};
}

// A fixture gets no "Item" tag, control layer or touch box here, unlike a control.
void MakeFixture(const Face& face, const std::string& name, MeshData mesh, vec3 position) {
  MeshRenderer* part = MakeMeshObject(name, std::move(mesh), face.plastic, &face.frame);
  part->transform().SetLocalPosition(position);
}

// A control: an "Item" on the controls' layer, touched through a box around it.
GameObject& MakeTouchable(const Face& face, GameObject& control, vec3 position, vec3 touchSize, vec3 touchCentre) {
  control.transform().SetLocalPosition(position);
  control.tag = "Item";
  control.SetLayer(face.layer);
  // The box is sized and centred in the control's own space, so it moves, turns and tilts along
  // with the control.
  auto* touch = control.AddComponent<BoxCollider>();
  touch->SetSize(touchSize);
  touch->SetCenter(touchCentre);
  return control;
}

GameObject& MakeControl(const Face& face, const std::string& name, MeshData mesh, vec3 position, vec3 touchSize,
                        vec3 touchCentre) {
  MeshRenderer* part = MakeMeshObject(name, std::move(mesh), face.plastic, &face.frame);
  return MakeTouchable(face, part->gameObject(), position, touchSize, touchCentre);
}

// The source is only prepared here; starting it is left to the control that receives it.
AudioSource* OwnSource(GameObject& control, const char* clip, bool loop, float volume) {
  auto* source = control.AddComponent<AudioSource>();
  source->clip = Clips::Get(clip);
  source->SetLoop(loop);
  source->SetVolume(volume);
  return source;
}

// Three over two, each pushed in by a press and let out by the next.
void MakeClickers(const Face& face) {
  // Neighbours in a row are 0.62 apart. A socket reaches 0.255 + 0.035 = 0.29 from its middle, so
  // two side by side leave a gap of 0.04; larger sockets would soon touch.
  constexpr std::array<vec2, 5> kSpots{{{-0.62f, 0.36f}, {0, 0.36f}, {0.62f, 0.36f}, {-0.31f, -0.36f}, {0.31f, -0.36f}}};
  const std::array<Color, 5> colors{kRose, kPeach, kButter, kMint, kSky};
  for (size_t i = 0; i < kSpots.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    const vec3 out(kSpots[i], 0);
    MakeFixture(face, "Socket_" + n, CubeShape::Socket(0.255f), out);
    GameObject& cap = MakeControl(face, "Clicker_" + n, CubeShape::ClickerCap(colors[i]), out, {0.46f, 0.46f, 0.28f},
                                  {0, 0, -0.07f});
    auto* clicker = cap.AddComponent<ButtonClickVector>();
    clicker->audioClip = Clips::Get("cube_button");
    clicker->_default = out;
    // +z leads into the cube. The cap's front stands at -0.18, so pushed in by 0.11 it still shows
    // 0.07 above the face.
    clicker->_destination = out + vec3(0, 0, 0.11f);
  }
}

void MakeSliderAndRocker(const Face& face) {
  constexpr float kTravel = 0.42f;
  // The groove is 1.26 long, 0.63 to each side. The knob, 0.34 wide, reaches 0.42 + 0.17 = 0.59 at
  // either stop, which leaves 0.04 of groove showing beyond it. Change the travel or the knob's
  // width and this margin changes too.
  MakeFixture(face, "Groove", CubeShape::SliderGroove(2 * kTravel + 0.42f), {0, 0.46f, 0});
  GameObject& knob = MakeControl(face, "Slider", CubeShape::SliderKnob(kLilac), {kTravel, 0.46f, 0},
                                 {0.42f, 0.46f, 0.26f}, {0, 0, -0.08f});
  auto* slider = knob.AddComponent<ButtonClick>();
  slider->audioClip = Clips::Get("cube_slide");
  // ButtonClick takes its two places as single numbers where ButtonClickVector takes points. The
  // knob was placed at +0.42 above, so it begins at `_destination`.
  slider->_default = -kTravel;
  slider->_destination = kTravel;

  MakeFixture(face, "RockerPlate", CubeShape::RockerPlate(), {0, -0.46f, 0});
  // At -12° about y the rocker's +x end, the one with the dot, sinks by about 0.45 × sin 12° =
  // 0.09 and the other end rises as much; closed is the mirror image.
  const vec3 open(0, -12, 0), closed(0, 12, 0);
  GameObject& rockerObject = MakeControl(face, "Rocker", CubeShape::Rocker(kRose, kCream), {0, -0.46f, -0.06f},
                                         {0.94f, 0.46f, 0.24f}, {0, 0, -0.02f});
  // Button_2 begins with `isOpen` true, so the rocker has to start in the open pose. Begun closed,
  // its first press would set the angles it already had and nothing would seem to move.
  rockerObject.transform().SetLocalEulerAngles(open);
  auto* rocker = rockerObject.AddComponent<Button_2>();
  rocker->audioClip = Clips::Get("cube_rocker");
  rocker->stateOpen = open;
  rocker->stateClose = closed;
}

void MakeStickAndKnobs(const Face& face) {
  MakeFixture(face, "StickDome", CubeShape::JoystickDome(), {-0.45f, 0, 0});
  GameObject& stick = MakeControl(face, "Joystick", CubeShape::JoystickStick(kCream, kSky), {-0.45f, 0, 0},
                                  {0.42f, 0.42f, 0.7f}, {0, 0, 0.34f});
  // The stick is built along +z, which in a face's frame leads into the cube. The half turn brings
  // it out, and the touch box with it, which is why that box's centre has a positive z while the
  // other controls' are negative.
  stick.transform().SetLocalEulerAngles({0, 180, 0});  // its forward out of the face
  stick.AddComponent<ButtonJoystick>()->clip = Clips::Get("cube_stick");

  GameObject& ratchet = MakeControl(face, "RatchetKnob", CubeShape::RatchetKnob(kMint, kCream), {0.52f, 0.46f, 0},
                                    {0.62f, 0.62f, 0.2f}, {0, 0, -0.08f});
  auto* ratchetClick = ratchet.AddComponent<ButtonClick>();
  ratchetClick->buttonType = ButtonClick::ButtonType::Rotate;
  // With a source of its own the knob needs no `audioClip`: the loop runs during the turn and
  // pauses when it ends, and the next click resumes it from there.
  ratchetClick->audioSource = OwnSource(ratchet, "cube_ratchet", true, 0.9f);

  GameObject& star = MakeControl(face, "StarKnob", CubeShape::StarKnob(kButter, kCream), {0.52f, -0.46f, 0},
                                 {0.62f, 0.62f, 0.2f}, {0, 0, -0.08f});
  auto* starClick = star.AddComponent<ButtonClickVector>();
  starClick->buttonType = ButtonClickVector::ButtonType::Rotate;
  // No source is given, so each turn plays this one-shot through the cube's shared source instead.
  starClick->audioClip = Clips::Get("cube_detent");
}

void MakeDialAndPen(const Face& face) {
  GameObject& dialObject = MakeControl(face, "PenDial", CubeShape::KnurledDial(kSky, kCream), {0, 0.34f, 0},
                                       {1.0f, 1.0f, 0.2f}, {0, 0, -0.06f});
  // The cap must be a child of the dial, because the dial control turns the parent of the handle
  // it is given.
  MeshRenderer* cap = MakeMeshObject("Cap", CubeShape::CentreCap(0.14f, kCream), face.plastic, &dialObject.transform());
  auto* dial = dialObject.AddComponent<ButtonRotate>();
  dial->pencilTr = &cap->gameObject();
  dial->wheel.audioSource = OwnSource(dialObject, "cube_dial_rattle", true, 0.8f);

  MakeFixture(face, "PenSleeve", CubeShape::PenSleeve(), {0, -0.62f, 0});
  const vec3 out(0, -0.62f, 0);
  GameObject& plunger = MakeControl(face, "PenClicker", CubeShape::PenPlunger(kPeach), out, {0.3f, 0.3f, 0.36f},
                                    {0, 0, -0.14f});
  auto* pen = plunger.AddComponent<FidgetPen>();
  pen->posStart = out;
  // Pressed, the plunger moves 0.14 along +z, into its sleeve.
  pen->posEnd = out + vec3(0, 0, 0.14f);
  pen->audioSource = OwnSource(plunger, "pen_click", false, 1.0f);
  // The pen's source and its `audioClip` share one clip, so changing the sound means changing only
  // the name given to OwnSource.
  pen->audioClip = pen->audioSource->clip;
}

void MakeGear(const Face& face) {
  // The touch box is 1.64 across, twice the gear's outer radius of 0.82, so it reaches just to the
  // tips of the teeth.
  GameObject& gearObject =
      MakeControl(face, "Gear", CubeShape::Gear(kLilac, kCream), vec3(0), {1.64f, 1.64f, 0.2f}, {0, 0, -0.06f});
  MeshRenderer* hub = MakeMeshObject("Hub", CubeShape::CentreCap(0.2f, kCream), face.plastic, &gearObject.transform());
  auto* gear = gearObject.AddComponent<FidgetCube_Gear>();
  // As with the pen dial, the handle is the hub at the centre, and the gear is its parent.
  gear->gearTr = &hub->gameObject();
  gear->wheel.audioSource = OwnSource(gearObject, "cube_gear_rattle", true, 0.8f);
}

void MakePad(const Face& face) {
  // The touch box sits on an empty parent and the mesh on a child. ButtonVibration shakes only the
  // child, so the box stays still under the finger. At 1.46 by 1.16 it leaves a small margin round
  // the oval dish, about 1.44 by 1.12.
  GameObject& padObject =
      MakeTouchable(face, *GameObject::Create("BuzzPad", &face.frame), {0, 0, 0}, {1.46f, 1.16f, 0.16f}, {0, 0, -0.05f});
  MeshRenderer* dish = MakeMeshObject("Pad", CubeShape::BuzzPad(kRose, kCream), face.plastic, &padObject.transform());
  padObject.AddComponent<ButtonVibration>()->pad = &dish->gameObject();
}

}  // namespace

// Each angle turns its frame's -z outwards: +90° about x points it up for the top, -90° down for
// the bottom, and 180° about y to the back. A wrong sign would build that face's controls on the
// opposite side.
void MakeCubeControls(Transform& body, int controlLayer, const std::shared_ptr<Material>& plastic) {
  MakeClickers(MakeFace(body, "Front", {0, 0, 0}, controlLayer, plastic));
  MakeSliderAndRocker(MakeFace(body, "Right", {0, -90, 0}, controlLayer, plastic));
  MakeStickAndKnobs(MakeFace(body, "Top", {90, 0, 0}, controlLayer, plastic));
  MakeDialAndPen(MakeFace(body, "Left", {0, 90, 0}, controlLayer, plastic));
  MakeGear(MakeFace(body, "Back", {0, 180, 0}, controlLayer, plastic));
  MakePad(MakeFace(body, "Bottom", {-90, 0, 0}, controlLayer, plastic));
}

}  // namespace vindra
