// Icosphere: subdivide on the unit sphere with shared midpoints, then unwrap with seam copies.
#include "engine/procedural/Icosphere.h"

#include <array>
#include <cassert>
#include <map>
#include <set>
#include <vector>

namespace vindra {

namespace {

// Builds a sphere mesh by splitting an icosahedron's triangles repeatedly on the unit sphere, then
// scaling it. UnitMesh carries shared points through Icosahedron and Subdivide; MakeIcosphere
// turns each point into a vertex whose normal is the point itself. The texture seam and the poles
// are settled last, with vertex copies appended after the shared ones so that earlier indices stay
// valid.
struct UnitMesh {
  std::vector<vec3> points;
  std::vector<std::array<uint32_t, 3>> triangles;
};

UnitMesh Icosahedron() {
  const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
  UnitMesh m;
  for (vec3 p : {vec3(-1, t, 0), vec3(1, t, 0), vec3(-1, -t, 0), vec3(1, -t, 0), vec3(0, -1, t), vec3(0, 1, t),
                 vec3(0, -1, -t), vec3(0, 1, -t), vec3(t, 0, -1), vec3(t, 0, 1), vec3(-t, 0, -1), vec3(-t, 0, 1)})
    m.points.push_back(glm::normalize(p));
  // Clockwise seen from outside.
  m.triangles = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
                 {11, 10, 2}, {10, 7, 6}, {7, 1, 8}, {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
                 {3, 8, 9},  {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},  {9, 8, 1}};
  return m;
}

// Old points keep their indices and new ones follow, so 12 points and 20 triangles become 42 and
// 80.
UnitMesh Subdivide(const UnitMesh& in) {
  UnitMesh out{in.points, {}};
  std::map<std::pair<uint32_t, uint32_t>, uint32_t> midpoints;
  const auto midpoint = [&](uint32_t a, uint32_t b) {
    // Neighbouring triangles walk their common edge in opposite directions; ordering the pair
    // gives both the same key, so they share one midpoint.
    const auto key = std::minmax(a, b);
    auto [it, added] = midpoints.try_emplace(key, static_cast<uint32_t>(out.points.size()));
    if (added) out.points.push_back(glm::normalize(in.points[a] + in.points[b]));
    return it->second;
  };
  for (const auto& [a, b, c] : in.triangles) {
    const uint32_t ab = midpoint(a, b), bc = midpoint(b, c), ca = midpoint(c, a);
    out.triangles.insert(out.triangles.end(), {{a, ab, ca}, {ab, b, bc}, {ca, bc, c}, {ab, bc, ca}});
  }
  return out;
}

vec2 SphereUv(const vec3& p) {
  float u = std::atan2(p.z, p.x) / (2 * Math::Pi);
  if (u < 0) u += 1.0f;
  // Rounding can leave y a hair past 1, where asin would return NaN.
  return {u, 0.5f + std::asin(std::clamp(p.y, -1.0f, 1.0f)) / Math::Pi};
}

bool IsPole(const vec3& p) { return std::fabs(p.x) < 1e-6f && std::fabs(p.z) < 1e-6f; }

}  // namespace

MeshData MakeIcosphere(const IcosphereDef& def) {
  assert(def.subdivisions >= 0 && def.subdivisions <= 8 && "an icosphere past 8 levels has millions of triangles");
  UnitMesh unit = Icosahedron();
  for (int i = 0; i < def.subdivisions; ++i) unit = Subdivide(unit);

  MeshData mesh;
  for (const vec3& p : unit.points) {
    mesh.vertices.push_back(p * def.radius);
    mesh.normals.push_back(p);
    mesh.uv.push_back(SphereUv(p));
  }
  std::map<uint32_t, uint32_t> wrapped;  // seam copies with u + 1, shared by their triangles
  std::set<uint32_t> polesUsed;
  const auto copyWith = [&](uint32_t i, float u) {
    mesh.vertices.push_back(mesh.vertices[i]);
    mesh.normals.push_back(mesh.normals[i]);
    mesh.uv.push_back({u, mesh.uv[i].y});
    return static_cast<uint32_t>(mesh.vertices.size() - 1);
  };
  for (std::array<uint32_t, 3> tri : unit.triangles) {
    std::array<float, 3> u{};
    // Longitude means nothing at a pole, so -1 marks it: it can't win the maximum, and both loops
    // below can tell it apart.
    for (int k = 0; k < 3; ++k) u[k] = IsPole(unit.points[tri[k]]) ? -1.0f : mesh.uv[tri[k]].x;
    const float maxU = std::max({u[0], u[1], u[2]});
    for (int k = 0; k < 3; ++k) {
      // A spread over half a turn means the triangle crosses the seam: with u of 0.95, 0.97 and
      // 0.02, the last becomes 1.02 and the texture no longer runs backwards across it.
      if (u[k] >= 0 && maxU - u[k] > 0.5f) {
        auto [it, added] = wrapped.try_emplace(tri[k], 0u);
        if (added) it->second = copyWith(tri[k], u[k] + 1.0f);
        tri[k] = it->second;
        u[k] += 1.0f;
      }
    }
    // A pole takes the mean u of its triangle's other corners, so its triangles are not sheared:
    // the first triangle there sets the pole's own u, the others get copies.
    for (int k = 0; k < 3; ++k) {
      if (u[k] >= 0) continue;
      // Relies on the seam pass above: corners at 0.95 and 1.05 average to 1.0, where 0.95 and
      // 0.05 would give 0.5, the far side.
      const float mean = (u[(k + 1) % 3] + u[(k + 2) % 3]) * 0.5f;
      if (polesUsed.insert(tri[k]).second) mesh.uv[tri[k]].x = mean;
      else tri[k] = copyWith(tri[k], mean);
    }
    mesh.indices.insert(mesh.indices.end(), tri.begin(), tri.end());
  }
  return mesh;
}

}  // namespace vindra
