// Both boxes are six grids of a cube's faces; the rounded one pushes its grid points onto a
// rounded surface around a smaller inner box.
#include "engine/procedural/BoxShapes.h"

#include <array>
#include <cassert>
#include <functional>
#include <vector>

#include "engine/procedural/MeshBuilder.h"

namespace vindra {

namespace {

struct Face {
  vec3 normal, right, up;  // right and up as seen from outside
};

constexpr std::array<Face, 6> kFaces{{
    {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
    {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
    {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
}};

int AxisOf(const vec3& v) { return v.x != 0 ? 0 : (v.y != 0 ? 1 : 2); }

// Grid coordinates along one axis, increasing from -half to +half, with the texture coordinate
// of each (0 to 1, in proportion to the distance along the surface).
struct AxisStops {
  std::vector<float> at;
  std::vector<float> uv;
};
using StopsOf = std::function<AxisStops(int axis)>;
// Maps a point on the cube's surface to the mesh's surface and normal.
using SurfaceMap = std::function<MeshVertex(const vec3& point, const vec3& faceNormal)>;

MeshData BuildFaces(const vec3& half, const StopsOf& stopsOf, const SurfaceMap& map) {
  MeshBuilder builder;
  for (const Face& face : kFaces) {
    const int ra = AxisOf(face.right), ua = AxisOf(face.up), na = AxisOf(face.normal);
    const AxisStops across = stopsOf(ra), along = stopsOf(ua);
    // `right` may point down its axis; walking the stops backwards keeps u increasing.
    const bool flipU = face.right[ra] < 0, flipV = face.up[ua] < 0;
    const int columns = static_cast<int>(across.at.size()) - 1, rows = static_cast<int>(along.at.size()) - 1;
    builder.AddGrid(columns, rows, [&](int i, int j) {
      const int si = flipU ? columns - i : i, sj = flipV ? rows - j : j;
      vec3 p(0);
      p[na] = face.normal[na] * half[na];
      p[ra] = across.at[si];
      p[ua] = along.at[sj];
      MeshVertex v = map(p, face.normal);
      v.uv = {flipU ? 1.0f - across.uv[si] : across.uv[si], flipV ? 1.0f - along.uv[sj] : along.uv[sj]};
      return v;
    });
  }
  return std::move(builder).Build();
}

AxisStops EvenStops(float half, int count) {
  AxisStops stops;
  for (int i = 0; i <= count; ++i) {
    stops.uv.push_back(static_cast<float>(i) / count);
    stops.at.push_back(-half + 2 * half * stops.uv.back());
  }
  return stops;
}

// The rounded band spaced by equal angles (a cube point at tan(angle) maps to that angle), then
// the flat part; equal neighbours (a fully rounded side) are merged. The uv follows the arc.
AxisStops RoundedStops(float half, float radius, int bandSteps, int flatSteps) {
  const float inner = half - radius;
  const float reach = inner + radius * Math::Pi / 4;  // surface distance from the middle to the face's edge
  AxisStops stops;
  const auto add = [&](float at, float surface) {
    if (!stops.at.empty() && stops.at.back() == at) return;
    stops.at.push_back(at);
    stops.uv.push_back(0.5f + 0.5f * surface / reach);
  };
  const auto band = [&](int i, float side) {
    const float angle = Math::Pi / 4 * i / bandSteps;
    add(side * (inner + radius * std::tan(angle)), side * (inner + radius * angle));
  };
  for (int i = bandSteps; i >= 0; --i) band(i, -1.0f);
  for (int i = 1; i < flatSteps; ++i) {
    const float at = -inner + 2 * inner * static_cast<float>(i) / flatSteps;
    add(at, at);
  }
  for (int i = 0; i <= bandSteps; ++i) band(i, 1.0f);
  return stops;
}

}  // namespace

MeshData MakeBox(const BoxDef& def) {
  assert(def.segments.x >= 1 && def.segments.y >= 1 && def.segments.z >= 1);
  const vec3 half = def.size * 0.5f;
  return BuildFaces(
      half, [&](int axis) { return EvenStops(half[axis], def.segments[axis]); },
      [](const vec3& p, const vec3& n) { return MeshVertex{p, n, {}}; });
}

MeshData MakeRoundedBox(const RoundedBoxDef& def) {
  const vec3 half = def.size * 0.5f;
  const float radius = std::min(def.radius, std::min(half.x, std::min(half.y, half.z)));
  if (radius <= 1e-6f) return MakeBox({def.size});
  const int bandSteps = std::max(1, (def.segments + 1) / 2);
  const vec3 inner = half - radius;
  return BuildFaces(
      half, [&](int axis) { return RoundedStops(half[axis], radius, bandSteps, std::max(1, def.flatSegments)); },
      [&](const vec3& p, const vec3&) {
        const vec3 core = glm::clamp(p, -inner, inner);
        const vec3 n = glm::normalize(p - core);
        return MeshVertex{core + n * radius, n, {}};
      });
}

}  // namespace vindra
