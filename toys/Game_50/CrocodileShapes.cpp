// The crocodile from extruded rounded outlines, spheres and cones, coloured per vertex.
#include "toys/Game_50/CrocodileShapes.h"

#include "engine/procedural/Extrusion.h"
#include "engine/procedural/Lathe.h"
#include "engine/procedural/MeshMerge.h"
#include "engine/procedural/Outlines2D.h"
#include "engine/procedural/RevolvedShapes.h"

namespace vindra::CrocodileShape {

namespace {

const Color kSkin = Hex(0x9edcae);
const Color kBelly = Hex(0xd7f0c4);
const Color kMouth = Hex(0xf6b3c2);
const Color kTongue = Hex(0xf291ab);
const Color kTooth = Hex(0xfffaf0);
const Color kDark = Hex(0x3d3652);
const Color kCheek = Hex(0xf8b8c4);

constexpr float kSideX = 1.8f;    // the U of teeth: its straight sides
constexpr float kBackZ = 1.1f;
constexpr float kArcZ = -0.5f;    // the centre of its round front
constexpr float kJawLength = 6.2f;
constexpr float kJawCentreZ = 0.35f;

mat4 Move(vec3 by) { return glm::translate(mat4(1.0f), by); }
mat4 Scale(vec3 by) { return glm::scale(mat4(1.0f), by); }
// Extrusions lie in x/y with depth along z; a jaw lies flat, its outline's y along z.
const mat4 kFlat = glm::rotate(mat4(1.0f), Math::Pi / 2, vec3(1, 0, 0));

MeshData Slab(vec2 size, float corner, float thickness, float bevel) {
  return TransformMesh(MakeExtrusion({RoundedRectOutline(size, corner, 10), thickness, bevel, 4}), kFlat);
}

MeshData Together(std::initializer_list<MeshPart> parts) { return MergeMeshes(std::span(parts.begin(), parts.size())); }

// An eye looking out along -z: white, a dark pupil and a shine.
MeshData Eye() {
  const MeshData white = MakeSphere({0.5f, 32, 16});
  const MeshData pupil = MakeSphere({0.28f, 24, 12});
  const MeshData shine = MakeSphere({0.09f, 12, 6});
  return Together({{white, mat4(1.0f), Hex(0xffffff)},
                   {pupil, Move({0, -0.03f, -0.34f}) * Scale({1, 1, 0.6f}), kDark},
                   {shine, Move({0.1f, 0.06f, -0.5f}), Hex(0xffffff)},
                   {shine, Move({-0.08f, -0.12f, -0.49f}) * Scale(vec3(0.5f)), Hex(0xffffff)}});
}

}  // namespace

std::vector<vec3> ToothSpots(int count) {
  const float side = kBackZ - kArcZ, arc = Math::Pi * kSideX, length = 2 * side + arc;
  std::vector<vec3> spots;
  for (int i = 0; i < count; ++i) {
    float d = length * i / std::max(count - 1, 1);
    if (d < side) {
      spots.push_back({-kSideX, 0, kBackZ - d});
    } else if ((d -= side) < arc) {
      const float a = Math::Pi + d / kSideX;
      spots.push_back({kSideX * std::cos(a), 0, kArcZ + kSideX * std::sin(a)});
    } else {
      spots.push_back({kSideX, 0, kArcZ + (d - arc)});
    }
  }
  return spots;
}

MeshData LowerJaw() {
  const MeshData jaw = Slab({5.0f, kJawLength}, 2.3f, 1.5f, 0.35f);
  const MeshData gum = Slab({4.5f, kJawLength - 0.5f}, 2.05f, 0.2f, 0.08f);
  const MeshData floor = Slab({3.1f, kJawLength - 1.6f}, 1.45f, 0.2f, 0.08f);
  const MeshData tongue = MakeSphere({1.0f, 32, 16});
  return Together({{jaw, Move({0, -0.75f, kJawCentreZ}), kSkin},
                   {gum, Move({0, -0.07f, kJawCentreZ}), kMouth},
                   {floor, Move({0, -0.03f, kJawCentreZ + 0.1f}), kMouth * 0.96f},
                   {tongue, Move({0, 0.02f, 1.0f}) * Scale({0.8f, 0.16f, 1.9f}), kTongue}});
}

namespace {

// Lower towards the snout: the height at the back shrinks to `snoutShare` of it at `length` in
// front of the hinge (normals follow the squash; the slope's own tilt is small enough to leave).
MeshData TaperedTowardsTheSnout(MeshData mesh, float length, float snoutShare) {
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    const float t = std::clamp(-mesh.vertices[i].z / length, 0.0f, 1.0f);
    const float squash = 1 - (1 - snoutShare) * t;
    mesh.vertices[i].y *= squash;
    if (i < mesh.normals.size()) {
      const vec3 n = mesh.normals[i];
      mesh.normals[i] = glm::normalize(vec3(n.x, n.y / squash, n.z));
    }
  }
  return mesh;
}

}  // namespace

MeshData Head() {
  constexpr float kCentre = -3.0f;  // the hinge sits at the back of the head
  const MeshData head = Slab({5.0f, 6.4f}, 2.3f, 1.9f, 0.55f);
  const MeshData palate = Slab({4.2f, 5.4f}, 1.9f, 0.12f, 0.05f);
  const MeshData nostril = MakeSphere({0.14f, 16, 8});
  const MeshData cheek = MakeSphere({0.4f, 20, 10});
  const MeshData fang = TransformMesh(ToothMesh(), Scale(vec3(0.42f)));
  const MeshData scale = MakeSphere({0.24f, 20, 10});
  std::vector<MeshPart> body{{head, Move({0, 0.95f, kCentre}), kSkin},
                             {palate, Move({0, 0.02f, kCentre + 0.1f}), kMouth},
                             {nostril, Move({-0.45f, 1.9f, kCentre - 2.75f}) * Scale({1, 0.6f, 1}), kDark},
                             {nostril, Move({0.45f, 1.9f, kCentre - 2.75f}) * Scale({1, 0.6f, 1}), kDark},
                             {cheek, Move({-2.28f, 0.75f, kCentre - 0.4f}) * Scale({0.4f, 0.8f, 1.2f}), kCheek},
                             {cheek, Move({2.28f, 0.75f, kCentre - 0.4f}) * Scale({0.4f, 0.8f, 1.2f}), kCheek}};
  for (float z : {-2.3f, -3.3f, -4.3f})
    body.push_back({scale, Move({0, 1.9f, z}) * Scale({1, 0.7f, 1.1f}), kSkin * 0.92f});
  // Little rounded teeth round the upper jaw, between where the lower ones stand.
  const std::vector<vec3> spots = ToothSpots(11);
  const mat4 hangingDown = glm::rotate(mat4(1.0f), Math::Pi / 2, vec3(1, 0, 0));
  for (size_t i = 1; i + 1 < spots.size(); i += 2)
    body.push_back({fang, Move(spots[i] * vec3(1.1f, 0, 1) + vec3(0, 0.05f, -kHingeZ)) * hangingDown, std::nullopt});
  const MeshData tapered = TaperedTowardsTheSnout(MergeMeshes(body), 6.2f, 0.5f);
  const MeshData brow = MakeSphere({0.78f, 32, 16});
  const MeshData eye = Eye();
  return Together({{tapered, mat4(1.0f), std::nullopt},
                   {brow, Move({-1.2f, 1.75f, -1.25f}), kSkin},
                   {brow, Move({1.2f, 1.75f, -1.25f}), kSkin},
                   {eye, Move({-1.2f, 2.1f, -1.6f}), std::nullopt},
                   {eye, Move({1.2f, 2.1f, -1.6f}), std::nullopt}});
}

MeshData ToothMesh() {
  // A rounded fang: wide at the root, softly pointed.
  LatheDef fang;
  fang.segments = 28;
  fang.profile = {{0, 0}, {0.32f, 0}, {0.31f, 0.35f}, {0.26f, 0.7f}, {0.17f, 0.98f}, {0.08f, 1.15f}, {0, 1.2f}};
  const mat4 alongZ = glm::rotate(mat4(1.0f), Math::Pi / 2, vec3(1, 0, 0));
  return Together({{MakeLathe(fang), alongZ, kTooth}});
}

}  // namespace vindra::CrocodileShape
