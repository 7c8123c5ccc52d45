// Board meshes from rounded boxes and lathes; flat-switch pictures drawn as soft shapes.
#include "toys/Game_10/BoardShapes.h"

#include <array>

#include "engine/procedural/BoxShapes.h"
#include "engine/procedural/Extrusion.h"
#include "engine/procedural/ImageDraw.h"
#include "engine/procedural/Lathe.h"
#include "engine/procedural/MeshMerge.h"
#include "engine/procedural/Outlines2D.h"
#include "engine/procedural/RevolvedShapes.h"

namespace vindra::BoardShape {

namespace {

// Builds the board's parts as meshes and paints the flat switches as images. Most meshes are put
// together from simple solids, each moved into place and given its colour, then merged into one;
// Board, BulbGlass and LampDome return a single shape without a colour. The camera side is -z, so
// parts that stand out of the board get negative z, either directly or by being stacked along y
// and turned with this matrix. FlatSwitchPicture works apart from the meshes, in fractions of the
// picture's size.
const mat4 kTowardCamera = glm::rotate(mat4(1.0f), -Math::Pi / 2, vec3(1, 0, 0));  // lathe y to -z

mat4 Move(vec3 by) { return glm::translate(mat4(1.0f), by); }

// The span borrows the list's array, which lasts until the caller's full expression ends, long
// enough for the merge to read it.
MeshData Coloured(std::initializer_list<MeshPart> parts) { return MergeMeshes(std::span(parts.begin(), parts.size())); }

}  // namespace

MeshData Board(vec2 size) { return MakeRoundedBox({{size, 0.36f}, 0.16f, 5, 2}); }

MeshData Plate(vec2 size, Color color) {
  const MeshData plate = MakeExtrusion({RoundedRectOutline(size, 0.18f, 8), 0.08f, 0.03f, 3});
  return Coloured({{plate, Move({0, 0, -0.02f}), color}});
}

MeshData Lever(Color tip) {
  const MeshData collar = MakeRoundedCylinder({0.16f, 0.1f, 0.04f, 32, 3});
  const MeshData stem = MakeCylinder({0.055f, 0.5f, 20});
  const MeshData knob = MakeSphere({0.12f, 28, 14});
  // The move acts first, while the parts still stand along y, and the turn comes after it: the
  // knob at y = 0.58 ends up at z = -0.58. Swapping the factors would shift the parts sideways
  // along the board instead.
  return Coloured({{collar, kTowardCamera * Move({0, 0.05f, 0}), Hex(0xeef0f6)},
                   {stem, kTowardCamera * Move({0, 0.3f, 0}), Hex(0xe3e6ee)},
                   {knob, kTowardCamera * Move({0, 0.58f, 0}), tip}});
}

MeshData Slot(float length) {
  // The corner radius is half the 0.26 height, so the slot has half-round ends.
  const MeshData slot = MakeExtrusion({RoundedRectOutline({length, 0.26f}, 0.13f, 8), 0.04f, 0.015f, 2});
  return Coloured({{slot, Move({0, 0, -0.06f}), Hex(0x9d94b8)}});
}

MeshData SlideKnob(Color color) {
  const MeshData knob = MakeRoundedBox({{0.3f, 0.34f, 0.2f}, 0.08f, 4});
  const MeshData grip = MakeRoundedBox({{0.035f, 0.2f, 0.03f}, 0.012f, 2});
  return Coloured({{knob, Move({0, 0, -0.14f}), color},
                   {grip, Move({-0.06f, 0, -0.24f}), Hex(0xffffff)},
                   {grip, Move({0.06f, 0, -0.24f}), Hex(0xffffff)}});
}

MeshData BulbGlass() {
  // A pear: round below, narrowing into the neck at the top.
  LatheDef pear;
  pear.segments = 40;
  for (int i = 0; i <= 14; ++i) {
    // The angle runs from -90 degrees, the bottom point on the axis, through 140.4 degrees to
    // about 50, where the radius has shrunk to roughly 0.27.
    const float a = -Math::Pi / 2 + Math::Pi * 0.78f * i / 14;
    pear.profile.push_back({0.42f * std::cos(a), 0.42f * std::sin(a)});
  }
  pear.profile.push_back({0.2f, 0.5f});
  pear.profile.push_back({0.18f, 0.58f});
  // Back to radius 0, which closes the top of the neck.
  pear.profile.push_back({0, 0.58f});
  return MakeLathe(pear);
}

MeshData BulbSocket() {
  const MeshData cap = MakeRoundedCylinder({0.2f, 0.26f, 0.05f, 32, 3});
  const MeshData ring = MakeTorus({0.2f, 0.025f, 32, 6});
  const MeshData cord = MakeCylinder({0.03f, 0.3f, 12});
  // The heights carry on from BulbGlass, whose neck ends at y = 0.58, so a change to one shape
  // needs a look at the other.
  return Coloured({{cap, Move({0, 0.68f, 0}), Hex(0xfdf9f3)},
                   {ring, Move({0, 0.6f, 0}), Hex(0xe8dccd)},
                   {ring, Move({0, 0.74f, 0}), Hex(0xe8dccd)},
                   {cord, Move({0, 0.92f, 0}), Hex(0xf2eadf)}});
}

MeshData LampDome() {
  LatheDef dome;
  dome.segments = 32;
  for (int i = 0; i <= 8; ++i) {
    // A quarter ellipse from the rim at radius 0.2 up to the axis at height 0.14; the underside
    // stays open.
    const float a = Math::Pi / 2 * i / 8;
    dome.profile.push_back({0.2f * std::cos(a), 0.14f * std::sin(a)});
  }
  return TransformMesh(MakeLathe(dome), kTowardCamera);
}

MeshData Shelf(float length, float depth) {
  const MeshData shelf = MakeRoundedBox({{length, 0.18f, depth}, 0.08f, 4});
  // The shift grows with half the depth, so a deeper shelf reaches further towards the camera
  // while its back stays put. A depth of 1 moves it by -0.46.
  return Coloured({{shelf, Move({0, 0, -depth / 2 + 0.04f}), Hex(0xfdf9f3)}});
}

Image FlatSwitchPicture(FlatKind kind, bool on, int size) {
  Image image(size, size, Colors::clear);
  const float s = static_cast<float>(size);
  const auto at = [s](float x, float y) { return vec2(x * s, y * s); };
  const Color plate = Hex(0xfdf9f3), rim = Hex(0xe9ddcf), ink = Hex(0x8e86a8);
  const Color lit = on ? Hex(0x7fd6a8) : Hex(0xd9d3e3);
  // Painted from back to front. The shadow has the rim's size but sits 0.04 lower, so a strip of
  // it shows underneath.
  FillRoundedRect(image, at(0.06f, 0.04f), at(0.94f, 0.92f), 0.16f * s, {Color(0.45f, 0.38f, 0.55f, 0.18f)});
  FillRoundedRect(image, at(0.06f, 0.08f), at(0.94f, 0.96f), 0.16f * s, {rim});
  FillRoundedRect(image, at(0.1f, 0.12f), at(0.9f, 0.92f), 0.13f * s, {plate});
  switch (kind) {
    case FlatKind::Paddle: {
      // The paddle's lit half shows which way it is pressed.
      FillRoundedRect(image, at(0.34f, 0.2f), at(0.66f, 0.84f), 0.08f * s, {rim});
      // The two halves meet at 0.52, the middle of the 0.2 to 0.84 rim.
      const float top = on ? 0.84f : 0.52f, bottom = on ? 0.52f : 0.2f;
      FillRoundedRect(image, at(0.36f, bottom), at(0.64f, top), 0.07f * s, {Hex(0xf4a3b8)});
      FillCircle(image, at(0.5f, on ? 0.7f : 0.34f), 0.045f * s, {lit});
      break;
    }
    case FlatKind::PushButton:
      FillCircle(image, at(0.5f, 0.52f), 0.27f * s, {rim});
      // When on, the cap is smaller and slightly lower, as if pushed in.
      FillCircle(image, at(0.5f, on ? 0.52f : 0.54f), on ? 0.2f * s : 0.22f * s, {Hex(0x9ccbf2)});
      // The arc covers 300 degrees and leaves a gap of 60 around the 90-degree direction, where
      // the line passes through.
      DrawArc(image, at(0.5f, 0.52f), 0.11f * s, 120, 420, 0.03f * s, {on ? Hex(0xffffff) : ink});
      DrawLine(image, at(0.5f, 0.56f), at(0.5f, 0.66f), 0.03f * s, {on ? Hex(0xffffff) : ink});
      FillCircle(image, at(0.5f, 0.2f), 0.035f * s, {lit});
      break;
    case FlatKind::Dial: {
      FillCircle(image, at(0.5f, 0.5f), 0.28f * s, {rim});
      FillCircle(image, at(0.5f, 0.5f), 0.23f * s, {Hex(0xffdf8f)});
      // The pointer leans right at 45 degrees for on and left at 135 for off, towards the lamp
      // that is coloured in that state; the other lamp is grey.
      const float a = (on ? 45.0f : 135.0f) * Math::Deg2Rad;
      DrawLine(image, at(0.5f, 0.5f), at(0.5f, 0.5f) + 0.17f * s * vec2(std::cos(a), std::sin(a)), 0.04f * s, {ink});
      FillCircle(image, at(0.78f, 0.8f), 0.035f * s, {lit});
      FillCircle(image, at(0.22f, 0.8f), 0.035f * s, {on ? Hex(0xd9d3e3) : Hex(0xf4a3b8)});
      break;
    }
  }
  return image;
}

}  // namespace vindra::BoardShape
