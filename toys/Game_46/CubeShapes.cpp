// Meshes of the cube and its controls, from rounded boxes, rounded cylinders, tori and outlines
// extruded with soft bevels.
#include "toys/Game_46/CubeShapes.h"

#include <array>

#include "engine/procedural/BoxShapes.h"
#include "engine/procedural/Extrusion.h"
#include "engine/procedural/MeshMerge.h"
#include "engine/procedural/Outlines2D.h"
#include "engine/procedural/RevolvedShapes.h"

namespace vindra::CubeShape {

namespace {

// Lathe shapes stand about y; on a face they stand out of it, along -z.
const mat4 kOutOfFace = glm::rotate(mat4(1.0f), -Math::Pi / 2, vec3(1, 0, 0));

mat4 At(vec3 position) { return glm::translate(mat4(1.0f), position); }
// The turn is applied first and the shift second, so `position` is given in the face's own axes.
// The other way round, a z offset would slide the piece across the face.
mat4 OutOfFaceAt(vec3 position) { return At(position) * kOutOfFace; }

// A merge of one part, done for the vertex colour it gives: the shared material is white.
MeshData Painted(const MeshData& mesh, Color color) {
  const std::array<MeshPart, 1> parts{MeshPart{mesh, mat4(1.0f), color}};
  return MergeMeshes(parts);
}

// A round piece of `height` standing out of the face, its base `sunk` below the surface.
MeshData Puck(float radius, float height, float edge, float sunk) {
  // The front ends up at `sunk` - `height`: a clicker's cap, 0.08 - 0.26, stands out to -0.18. A
  // negative `sunk` lifts the base clear of the face so the piece can sit on another one.
  return TransformMesh(MakeRoundedCylinder({radius, height, edge, 40, 4}), OutOfFaceAt({0, 0, sunk - height / 2}));
}

// An outline extruded `depth` out of the face, its back `sunk` below the surface.
MeshData Plate(std::vector<vec2> outline, float depth, float bevel, float sunk) {
  // The front lies at `sunk` - `depth`, the number a Dot on this plate needs as its `frontZ`.
  return TransformMesh(MakeExtrusion({std::move(outline), depth, bevel, 3}), At({0, 0, sunk - depth / 2}));
}

// The ring's middle lies on the surface, so half of the tube is buried in the face.
MeshData Ring(float radius, float tube) {
  return TransformMesh(MakeTorus({radius, tube, 40, 10}), kOutOfFace);
}

// A small dot standing on a piece's front at `position` (its front surface's height as z).
MeshData Dot(vec2 position, float radius, float frontZ) {
  // The dot is 0.03 thick and centred 0.01 in front of `frontZ`, so 0.005 of it is buried and
  // 0.025 stands out. Without the buried part its back would lie in the same plane as the front it
  // sits on.
  return TransformMesh(MakeRoundedCylinder({radius, 0.03f, 0.012f, 20, 2}), OutOfFaceAt({position, frontZ - 0.01f}));
}

// The span only views the list, which lasts until the merge has returned.
MeshData Together(std::initializer_list<MeshPart> parts) { return MergeMeshes(std::span(parts.begin(), parts.size())); }

}  // namespace

// Rounding of 0.34 leaves a face flat as far as 1.3 - 0.34 = 0.96 from its middle. The outermost
// sockets reach 0.62 + 0.29 = 0.91, so there is little room to move controls outwards.
MeshData Body() { return MakeRoundedBox({vec3(kEdge), 0.34f, 6, 2}); }

MeshData ClickerCap(Color color) { return Painted(Puck(0.2f, 0.26f, 0.09f, 0.08f), color); }

MeshData Socket(float radius) { return Painted(Ring(radius, 0.035f), Hex(0xf3eef8)); }

MeshData SliderGroove(float length) {
  // The corner radius is half of the 0.3 width, which makes the ends full half circles.
  return Painted(Plate(RoundedRectOutline({length, 0.3f}, 0.15f, 8), 0.05f, 0.02f, 0.02f), Hex(0x9d94b8));
}

MeshData SliderKnob(Color color) {
  const MeshData knob = TransformMesh(MakeRoundedBox({{0.34f, 0.4f, 0.2f}, 0.08f, 4}), At({0, 0, -0.08f}));
  // Centred on the knob's front at -0.18, each grip line is half buried; the one mesh is merged
  // three times, 0.07 apart.
  const MeshData grip = TransformMesh(MakeRoundedBox({{0.04f, 0.24f, 0.03f}, 0.015f, 2}), At({0, 0, -0.18f}));
  return Together({{knob, mat4(1.0f), color}, {grip, At({-0.07f, 0, 0}), Hex(0xffffff)}, {grip, mat4(1.0f), Hex(0xffffff)},
                   {grip, At({0.07f, 0, 0}), Hex(0xffffff)}});
}

MeshData RockerPlate() { return Painted(Plate(RoundedRectOutline({1.02f, 0.54f}, 0.14f, 8), 0.05f, 0.02f, 0.02f), Hex(0xf3eef8)); }

MeshData Rocker(Color color, Color dot) {
  // The front lies at -0.02 - 0.08 = -0.1, which is the height passed to the dot.
  const MeshData rocker = TransformMesh(MakeRoundedBox({{0.9f, 0.42f, 0.16f}, 0.07f, 4}), At({0, 0, -0.02f}));
  return Together({{rocker, mat4(1.0f), color}, {Dot({0.28f, 0}, 0.06f, -0.1f), mat4(1.0f), dot}});
}

MeshData JoystickDome() {
  // Flattened to 0.45, the sphere rises 0.34 × 0.45, about 0.15, above the face; its other half is
  // hidden inside the cube.
  const MeshData dome = TransformMesh(MakeSphere({0.34f, 40, 20}), glm::scale(mat4(1.0f), vec3(1, 1, 0.45f)));
  return Painted(dome, Hex(0xf3eef8));
}

MeshData JoystickStick(Color shaft, Color ball) {
  const mat4 alongZ = glm::rotate(mat4(1.0f), Math::Pi / 2, vec3(1, 0, 0));
  // Shifted by half its length, the rod runs from z = 0 to 0.44, so the stick leans about its
  // foot. The ball begins at 0.48 - 0.17 = 0.31 and swallows the rod's end.
  const MeshData rod = TransformMesh(MakeCylinder({0.06f, 0.44f, 20}), At({0, 0, 0.22f}) * alongZ);
  const MeshData top = TransformMesh(MakeSphere({0.17f, 32, 16}), At({0, 0, 0.48f}));
  return Together({{rod, mat4(1.0f), shaft}, {top, mat4(1.0f), ball}});
}

MeshData RatchetKnob(Color color, Color marker) {
  // Twelve ridges are 30° apart, the same as one click, so after a turn the knob looks unchanged
  // except for its marker.
  const MeshData knob = Plate(GearOutline(12, 0.3f, 0.26f), 0.18f, 0.03f, 0.02f);
  return Together({{knob, mat4(1.0f), color}, {Dot({0, 0.16f}, 0.045f, -0.16f), mat4(1.0f), marker}});
}

MeshData StarKnob(Color color, Color marker) {
  // Six points are 60° apart, so each 30° click puts points where the hollows were.
  const MeshData knob = Plate(StarOutline(6, 0.31f, 0.22f), 0.18f, 0.04f, 0.02f);
  return Together({{knob, mat4(1.0f), color}, {Dot({0, 0.15f}, 0.045f, -0.16f), mat4(1.0f), marker}});
}

MeshData KnurledDial(Color color, Color notch) {
  // The front is at 0.02 - 0.14 = -0.12, the height used for the notch.
  const MeshData dial = Plate(GearOutline(40, 0.5f, 0.475f), 0.14f, 0.012f, 0.02f);
  return Together({{dial, mat4(1.0f), color}, {Dot({0, 0.36f}, 0.055f, -0.12f), mat4(1.0f), notch}});
}

// The base at -0.11 is 0.01 inside the dial or gear it caps, whose fronts are both at -0.12.
// Thinning either plate would leave the cap floating.
MeshData CentreCap(float radius, Color color) { return Painted(Puck(radius, 0.08f, 0.035f, -0.11f), color); }

MeshData PenSleeve() { return Painted(Ring(0.16f, 0.05f), Hex(0xf3eef8)); }

MeshData PenPlunger(Color color) {
  const MeshData plunger = TransformMesh(MakeCapsule({0.11f, 0.44f, 28, 6}), OutOfFaceAt({0, 0, -0.08f}));
  // The band's outer edge is at 0.112 + 0.018 = 0.13, so it stands 0.02 proud of the plunger's
  // 0.11 radius.
  const MeshData band = TransformMesh(MakeTorus({0.112f, 0.018f, 28, 6}), OutOfFaceAt({0, 0, -0.2f}));
  return Together({{plunger, mat4(1.0f), color}, {band, mat4(1.0f), Hex(0xffffff)}});
}

MeshData Gear(Color color, Color knob) {
  const MeshData gear = Plate(GearOutline(14, 0.82f, 0.7f), 0.14f, 0.03f, 0.02f);
  // The crank's base at -0.1 is sunk 0.02 into the gear's front, and its top reaches -0.3.
  const MeshData crank = Puck(0.11f, 0.2f, 0.05f, -0.1f);
  return Together({{gear, mat4(1.0f), color}, {crank, At({0, 0.5f, 0}), knob}});
}

MeshData BuzzPad(Color color, Color groove) {
  // Applied after the pieces are turned to the face, this squeezes them along the face's y only:
  // the pad's 0.72 becomes about 0.56. All three parts share it, so the grooves keep the dish's
  // shape.
  const mat4 oval = glm::scale(mat4(1.0f), vec3(1, 0.78f, 1));
  const MeshData pad = Puck(0.72f, 0.14f, 0.07f, 0.04f);
  // Both rings are centred on the pad's front, 0.04 - 0.14 = -0.1, and so stand half out of it.
  const MeshData inner = TransformMesh(MakeTorus({0.44f, 0.025f, 48, 8}), OutOfFaceAt({0, 0, -0.1f}));
  const MeshData outer = TransformMesh(MakeTorus({0.26f, 0.025f, 48, 8}), OutOfFaceAt({0, 0, -0.1f}));
  return Together({{pad, oval, color}, {inner, oval, groove}, {outer, oval, groove}});
}

}  // namespace vindra::CubeShape
