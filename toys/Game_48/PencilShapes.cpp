// Extrusions, lathes and a swept ribbon.
#include "toys/Game_48/PencilShapes.h"

#include <cmath>

#include "engine/procedural/BoxShapes.h"
#include "engine/procedural/Extrusion.h"
#include "engine/procedural/Lathe.h"
#include "engine/procedural/MeshBuilder.h"
#include "engine/procedural/MeshMerge.h"
#include "engine/procedural/Outlines2D.h"

namespace vindra::PencilShapes {

namespace {

// Extrusions run along z, centred; the pencil's parts stand along +y from the origin.
mat4 Standing(float bottom, float length) {
  // The rotation applies first and takes +z to +y; the shift then puts the lower end at `bottom`.
  // With bottom 0 and length 8 the centre moves to 4 and the part spans 0 to 8.
  return glm::translate(mat4(1), vec3(0, bottom + length / 2, 0)) * glm::rotate(mat4(1), -Math::Pi / 2, vec3(1, 0, 0));
}

}  // namespace

MeshData Body() {
  ExtrusionDef hexagon{.outline = RegularPolygonOutline(6, kRadius, 0), .depth = kBodyLength, .bevel = 0.04f};
  return TransformMesh(MakeExtrusion(hexagon), Standing(0, kBodyLength));
}

MeshData Ferrule() {
  LatheDef band;
  // Points are radius and height, going up. The two dips to 0.76 are grooves, and the top at 0.02
  // reaches just into the body, which starts at 0.
  band.profile = {{0, -0.95f}, {0.74f, -0.95f}, {0.8f, -0.85f}, {0.8f, -0.62f}, {0.76f, -0.55f}, {0.8f, -0.48f},
                  {0.8f, -0.28f}, {0.76f, -0.21f}, {0.8f, -0.14f}, {0.8f, 0.02f}, {0, 0.02f}};
  band.segments = 32;
  return MakeLathe(band);
}

MeshData Eraser() {
  LatheDef rubber;
  // The top at -0.9 sits 0.05 inside the ferrule, whose lower edge is at -0.95, so no gap shows.
  rubber.profile = {{0, -1.75f}, {0.5f, -1.74f}, {0.68f, -1.62f}, {0.74f, -1.4f}, {0.74f, -0.9f}, {0, -0.9f}};
  rubber.segments = 32;
  return MakeLathe(rubber);
}

MeshData SharpenerBlock() { return TransformMesh(MakeRoundedBox({{4.6f, 3.2f, 3.4f}, 0.9f, 5}), glm::translate(mat4(1), {0, 1.5f, 0})); }

MeshData SharpenerMouth() {
  LatheDef collar;
  // No point lies on the axis, which leaves the collar an open ring.
  collar.profile = {{0.9f, -0.55f}, {1.12f, -0.55f}, {1.24f, -0.45f}, {1.24f, 0.1f}};
  collar.segments = 40;
  return MakeLathe(collar);
}

// Shape depends only on s and u, so strips such as 0 to 0.8 and 0.8 to 1 meet exactly along their
// shared edge.
MeshData Curl(float fromEdge, float toEdge) {
  constexpr int kAlong = 32, kAcross = 3;
  constexpr float kTurns = 1.05f;
  MeshBuilder builder;
  builder.AddGrid(kAlong, kAcross, [&](int i, int j) {
    const float s = static_cast<float>(i) / kAlong;
    const float u = fromEdge + (toEdge - fromEdge) * static_cast<float>(j) / kAcross;
    const float angle = s * kTurns * 2 * Math::Pi;
    // A cone's skirt, pared off in a spiral: it widens as it unwinds, its outer edge lowest and
    // ruffled where the paint was.
    const float inner = 0.1f + 0.25f * s, width = 0.3f + 0.25f * s;
    // At u = 1 the radius grows from 0.4 at the start to 0.9 at the end.
    const float radius = inner + width * u;
    // The ruffle makes six waves a turn, and u squared fades it out towards the inner edge.
    const float y = 0.3f * s - 0.42f * u + 0.06f * u * u * std::sin(angle * 6);
    return MeshVertex{{radius * std::cos(angle), y, radius * std::sin(angle)}, {0, 1, 0}, {s, u}};
  });
  MeshData curl = std::move(builder).Build();
  // The grid's upward normals are placeholders; the real ones come from the finished surface.
  curl.RecalculateNormals();
  return curl;
}

}  // namespace vindra::PencilShapes
