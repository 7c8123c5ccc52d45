// Kernel places, the core's lathe and the husk's curved sheets.
#include "toys/Game_18/CornShape.h"

#include <cmath>

#include "engine/procedural/BoxShapes.h"
#include "engine/procedural/Lathe.h"
#include "engine/procedural/MeshBuilder.h"

namespace vindra {

namespace {

// Describes the cob by angle, radius and height, which Around turns into points: 0 degrees gives
// (0, y, -radius), 90 degrees gives (radius, y, 0). Kernels, core and leaves all multiply their
// radius by the same Taper, so a change to it keeps them nested.
vec3 Around(float degrees, float radius, float y) {
  const float a = degrees * Math::Deg2Rad;
  return {radius * std::sin(a), y, -radius * std::cos(a)};
}

}  // namespace

float CornShape::Taper(float y) const {
  // With the default sizes u is y / 7. At the top row, y = 6.2, the result is about 0.74; at the
  // bottom row about 0.88. The max calls keep pow from a negative base, which would give NaN.
  const float u = y / (halfLength + 0.8f);
  return 1 - 0.34f * std::pow(std::max(0.0f, u), 2.2f) - 0.16f * std::pow(std::max(0.0f, -u), 2.2f);
}

std::vector<CornShape::KernelPlace> CornShape::Kernels() const {
  std::vector<KernelPlace> kernels;
  for (int row = 0; row < rows; ++row) {
    // Needs at least two rows, and likewise two columns below, or the division is by zero. The
    // default nine columns stand 20 degrees apart, from -80 to 80.
    const float y = -halfLength + 2 * halfLength * row / static_cast<float>(rows - 1);
    const float taper = Taper(y);
    for (int column = 0; column < columns; ++column) {
      const float degrees = -spanDegrees / 2 + spanDegrees * column / static_cast<float>(columns - 1);
      kernels.push_back({Around(degrees, kernelRadius * taper, y), Around(degrees, 1, 0), 0.7f + 0.3f * taper});
    }
  }
  return kernels;
}

// Plump and soft-cornered, as a kernel is.
MeshData CornShape::KernelMesh() const { return MakeRoundedBox({kernelSize, 0.3f, 4}); }

MeshData CornShape::Core() const {
  LatheDef core;
  const float ends = halfLength + 0.7f;
  // The profile starts and ends at radius 0, which closes the core at both tips.
  core.profile.push_back({0, -ends - 0.5f});
  for (int i = 0; i <= 24; ++i) {
    const float y = -ends + 2 * ends * i / 24.0f;
    core.profile.push_back({coreRadius * Taper(y), y});
  }
  core.profile.push_back({0, ends + 0.5f});
  core.segments = 40;
  return MakeLathe(core);
}

MeshData CornShape::Leaf(float centreDegrees, float spanDegrees, float lift, float tipHeight) const {
  constexpr int kAcross = 10, kAlong = 20;
  const float bottom = -halfLength - 1.4f, top = halfLength + tipHeight;
  MeshBuilder builder;
  builder.AddGrid(kAcross, kAlong, [&](int i, int j) {
    const float u = static_cast<float>(i) / kAcross, v = static_cast<float>(j) / kAlong;
    const float y = bottom + (top - bottom) * v;
    // At v = 0.5 the width is about 0.71 of the span; at v = 1 it is 0, so the tip lies on one
    // angle.
    const float width = (1 - std::pow(v, 1.8f)) * (0.85f + 0.15f * std::sin(v * Math::Pi));  // to a pointed tip
    const float degrees = centreDegrees + (u - 0.5f) * spanDegrees * width;
    // Off the kernels, its edges curling out and its tip leaning away from the cob.
    const float edge = std::abs(u - 0.5f) * 2;
    // Above the top row the taper is held at that row's value. The last term is 0 up to v = 0.7,
    // then grows to 0.3 at v = 0.85 and 1.2 at the tip.
    const float radius = kernelRadius * Taper(std::min(y, halfLength)) + 0.45f + lift + 0.3f * edge * edge +
                         1.2f * std::pow(std::max(0.0f, v - 0.7f) / 0.3f, 2.0f);
    return MeshVertex{Around(degrees, radius, y), Around(degrees, 1, 0), {u, v}};
  });
  MeshData leaf = std::move(builder).Build();
  // Replaces the plain outward normals given above, which ignore the curl and the lean.
  leaf.RecalculateNormals();
  leaf.colors.reserve(leaf.vertices.size());
  for (const vec2& uv : leaf.uv) {
    const float edge = std::abs(uv.x - 0.5f) * 2;
    const Color green = Math::Lerp(Hex(0x7cc073), Hex(0xc6e486), uv.y);
    leaf.colors.push_back(Color(vec3(green) * (1 - 0.18f * edge * edge), 1));
  }
  return leaf;
}

}  // namespace vindra
