// Fish bodies from extruded outlines, merged with their fins and eyes.
#include "toys/Game_59/FishShapes.h"

#include <cmath>
#include <vector>

#include "engine/procedural/Extrusion.h"
#include "engine/procedural/MeshMerge.h"
#include "engine/procedural/RevolvedShapes.h"

namespace vindra {

namespace {

// An egg-shaped body, fuller towards the head (-x), ending in a waist where the tail meets it.
std::vector<vec2> BodyOutline(float length, float height) {
  std::vector<vec2> outline;
  constexpr int kSteps = 14;
  // The 28 points stop one step short of a full turn, so the first is not repeated at the end.
  for (int i = 0; i < 2 * kSteps; ++i) {
    const float a = Math::Pi * 2 * static_cast<float>(i) / (2 * kSteps);
    const float x = -std::cos(a), y = std::sin(a);
    // The factor runs from 1.36 at the nose to 1 at the tail. Dividing by its middle value, 1.18,
    // makes the outline exactly half the height at x = 0.
    const float fuller = 1 + 0.18f * (1 - x);  // the head half a little deeper
    outline.push_back({x * length / 2, y * height / 2 * fuller / 1.18f});
  }
  return outline;
}

MeshData Extrude(std::vector<vec2> outline, float depth, float bevel) {
  ExtrusionDef def;
  def.outline = std::move(outline);
  def.depth = depth;
  def.bevel = bevel;
  def.bevelSegments = 2;
  return MakeExtrusion(def);
}

}  // namespace

MeshData MakeFishMesh(const FishKind& kind) {
  // A fish 1.0 long gets a body of 0.72 and a tail of 0.28.
  const float bodyLength = kind.length * 0.72f, tail = kind.length - bodyLength;
  const float back = bodyLength / 2;  // the body's tail end, at +x
  const MeshData body = Extrude(BodyOutline(bodyLength, kind.height), kind.thickness, kind.thickness * 0.3f);
  // The root starts 0.06 inside the body to hide the join, and the point at 0.7 of the tail cuts
  // the fork.
  const MeshData tailFin = Extrude({{back - 0.06f, 0}, {back + tail, kind.height * 0.42f}, {back + tail * 0.7f, 0},
                                    {back + tail, -kind.height * 0.42f}},
                                   kind.thickness * 0.35f, 0.02f);
  // Both lower corners lie inside the body's outline, so the fin grows out of it without a gap.
  const MeshData backFin = Extrude({{-bodyLength * 0.15f, kind.height * 0.4f}, {bodyLength * 0.05f, kind.height * 0.72f},
                                    {bodyLength * 0.28f, kind.height * 0.3f}},
                                   kind.thickness * 0.3f, 0.02f);
  const MeshData eye = MakeSphere({kind.height * 0.11f, 10, 6});
  const MeshData pupil = MakeSphere({kind.height * 0.065f, 8, 5});
  const vec3 eyeAt{-bodyLength * 0.3f, kind.height * 0.08f, kind.thickness * 0.42f};
  std::vector<MeshPart> parts{{body, mat4(1), Hex(kind.body)},
                              {tailFin, mat4(1), Hex(kind.fins)},
                              {backFin, mat4(1), Hex(kind.fins)}};
  for (const float side : {-1.0f, 1.0f}) {
    // Only z changes sign, which mirrors the eye onto the other flank.
    const vec3 at = eyeAt * vec3(1, 1, side);
    parts.push_back({eye, glm::translate(mat4(1), at), Hex(0xffffff)});
    // Pushed outwards by 0.06 of the height, the pupil reaches 0.125 against the eye's 0.11, so it
    // shows through the white.
    parts.push_back({pupil, glm::translate(mat4(1), at + vec3(-0.02f, 0, side * kind.height * 0.06f)), Hex(0x3b3552)});
  }
  return MergeMeshes(parts);
}

}  // namespace vindra
