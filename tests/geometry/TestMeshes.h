// Small procedural meshes (box, UV sphere, torus, tube, L-prism, box of slivers) and checks of
// closedness and volume, shared by the geometry tests and benchmarks.
#pragma once

#include <algorithm>
#include <map>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include "engine/geometry/MeshData.h"

namespace vindra::testmesh {

using Polygon = std::vector<vec3>;  // convex (or star-shaped from its first corner), wound outwards

// Attribute functions that are affine in the position, so a correctly interpolated cut vertex
// carries exactly the value of its position.
inline vec2 UvAt(const vec3& p) { return {p.x + p.z, p.y}; }
inline Color ColorAt(const vec3& p) { return {0.5f + 0.25f * p.x, 0.5f + 0.25f * p.y, 0.5f + 0.25f * p.z, 1}; }

// Fan-triangulates polygons. `flat` repeats vertices per polygon with its face normal (seams
// everywhere); otherwise vertices with equal positions are shared and there are no normals.
inline MeshData FromPolygons(const std::vector<Polygon>& polygons, bool flat) {
  MeshData mesh;
  std::map<std::tuple<float, float, float>, uint32_t> shared;
  for (const Polygon& polygon : polygons) {
    const vec3 normal = glm::normalize(glm::cross(polygon[1] - polygon[0], polygon[2] - polygon[0]));
    std::vector<uint32_t> ids;
    for (const vec3& p : polygon) {
      auto [slot, isNew] = shared.try_emplace({p.x, p.y, p.z}, uint32_t(mesh.vertices.size()));
      if (flat || isNew) {
        ids.push_back(uint32_t(mesh.vertices.size()));
        mesh.vertices.push_back(p);
        mesh.uv.push_back(UvAt(p));
        mesh.colors.push_back(ColorAt(p));
        if (flat) mesh.normals.push_back(normal);
      } else {
        ids.push_back(slot->second);
      }
    }
    for (size_t i = 1; i + 1 < ids.size(); ++i) mesh.indices.insert(mesh.indices.end(), {ids[0], ids[i], ids[i + 1]});
  }
  return mesh;
}

// The six faces of a box centred at the origin, as quads wound outwards.
inline std::vector<Polygon> BoxFaces(const vec3& halfSize) {
  const vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
  // (normal, u, v) with cross(u, v) = normal.
  const vec3 frames[6][3] = {{x, y, z}, {-x, z, y}, {y, z, x}, {-y, x, z}, {z, x, y}, {-z, y, x}};
  std::vector<Polygon> faces;
  for (const auto& f : frames) {
    const vec3 c = f[0] * halfSize, u = f[1] * halfSize, v = f[2] * halfSize;
    faces.push_back({c - u - v, c + u - v, c + u + v, c - u + v});
  }
  return faces;
}

inline MeshData Box(const vec3& halfSize = vec3(0.5f)) { return FromPolygons(BoxFaces(halfSize), true); }

// Unit-volume box whose face edges carry extra points at 0.5 and 0.001 of their length, fanned from a
// corner: zero-area triangles along every edge and needles at the corners.
inline MeshData SliverBox() {
  auto edgePoint = [](const vec3& a, const vec3& b, float t) {
    const bool forward = std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
    return forward ? glm::mix(a, b, t) : glm::mix(b, a, t);
  };
  std::vector<Polygon> faces;
  for (const Polygon& quad : BoxFaces(vec3(0.5f))) {
    Polygon face;
    for (size_t i = 0; i < 4; ++i) {
      const vec3 &a = quad[i], &b = quad[(i + 1) % 4];
      face.push_back(a);
      std::vector<vec3> along{edgePoint(a, b, 0.001f), edgePoint(a, b, 0.5f)};
      std::sort(along.begin(), along.end(),
                [&](const vec3& p, const vec3& q) { return glm::length(p - a) < glm::length(q - a); });
      face.insert(face.end(), along.begin(), along.end());
    }
    faces.push_back(face);
  }
  return FromPolygons(faces, false);
}

// An L-shaped prism: the L (0,0)-(2,0)-(2,1)-(1,1)-(1,2)-(0,2) in x-y, from z = 0 to 1. Volume 3.
inline MeshData LPrism() {
  const std::vector<vec2> l{{1, 1}, {1, 2}, {0, 2}, {0, 0}, {2, 0}, {2, 1}};  // counter-clockwise from the reflex corner
  std::vector<Polygon> faces;
  Polygon front, back;
  for (const vec2& p : l) front.push_back({p, 1});
  for (auto it = l.rbegin(); it != l.rend(); ++it) back.push_back({*it, 0});
  std::rotate(back.begin(), back.end() - 1, back.end());  // fan from the reflex corner again
  faces = {front, back};
  for (size_t i = 0; i < l.size(); ++i) {
    const vec2 &a = l[i], &b = l[(i + 1) % l.size()];
    faces.push_back({{a, 0}, {b, 0}, {b, 1}, {a, 1}});
  }
  return FromPolygons(faces, true);
}

// UV sphere with duplicated seam and pole vertices (and so collapsed triangles at the poles).
inline MeshData UvSphere(float radius, int segments, int rings) {
  MeshData mesh;
  for (int i = 0; i <= rings; ++i)
    for (int j = 0; j <= segments; ++j) {
      const float theta = Math::Pi * float(i) / float(rings), phi = 2 * Math::Pi * float(j) / float(segments);
      const vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
      mesh.vertices.push_back(n * radius);
      mesh.normals.push_back(n);
      mesh.uv.push_back({float(j) / float(segments), 1.0f - float(i) / float(rings)});
    }
  auto at = [&](int i, int j) { return uint32_t(i * (segments + 1) + j); };
  for (int i = 0; i < rings; ++i)
    for (int j = 0; j < segments; ++j) {
      const uint32_t a = at(i, j), b = at(i, j + 1), c = at(i + 1, j + 1), d = at(i + 1, j);
      mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
    }
  return mesh;
}

// Torus about the y axis, tube centre at distance `major` from the axis.
inline MeshData Torus(float major, float minor, int majorSegments, int minorSegments) {
  MeshData mesh;
  for (int i = 0; i <= majorSegments; ++i)
    for (int j = 0; j <= minorSegments; ++j) {
      const float phi = 2 * Math::Pi * float(i) / float(majorSegments), theta = 2 * Math::Pi * float(j) / float(minorSegments);
      const float ring = major + minor * std::cos(theta);
      mesh.vertices.push_back({ring * std::cos(phi), minor * std::sin(theta), ring * std::sin(phi)});
      mesh.uv.push_back({float(i) / float(majorSegments), float(j) / float(minorSegments)});
    }
  auto at = [&](int i, int j) { return uint32_t(i * (minorSegments + 1) + j); };
  for (int i = 0; i < majorSegments; ++i)
    for (int j = 0; j < minorSegments; ++j) {
      const uint32_t a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
      mesh.indices.insert(mesh.indices.end(), {a, d, c, a, c, b});
    }
  mesh.RecalculateNormals();
  return mesh;
}

// Hollow cylinder along y from 0 to `height`: outer and inner walls and two annular ends.
inline MeshData Tube(float outer, float inner, float height, int segments) {
  auto at = [](float r, float phi, float y) { return vec3(r * std::cos(phi), y, r * std::sin(phi)); };
  std::vector<Polygon> faces;
  for (int j = 0; j < segments; ++j) {
    const float p0 = 2 * Math::Pi * float(j) / float(segments), p1 = 2 * Math::Pi * float(j + 1) / float(segments);
    faces.push_back({at(outer, p0, 0), at(outer, p0, height), at(outer, p1, height), at(outer, p1, 0)});
    faces.push_back({at(inner, p0, 0), at(inner, p1, 0), at(inner, p1, height), at(inner, p0, height)});
    faces.push_back({at(outer, p0, height), at(inner, p0, height), at(inner, p1, height), at(outer, p1, height)});
    faces.push_back({at(outer, p0, 0), at(outer, p1, 0), at(inner, p1, 0), at(inner, p0, 0)});
  }
  return FromPolygons(faces, false);
}

// Area of a regular polygon with n corners on a circle of radius r: what a faceted disc covers.
inline double PolygonDiscArea(double r, int n) { return 0.5 * n * r * r * std::sin(2 * std::numbers::pi / n); }

inline double Volume(const MeshData& mesh) {
  double volume = 0;
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const glm::dvec3 a(mesh.vertices[mesh.indices[t]]), b(mesh.vertices[mesh.indices[t + 1]]),
        c(mesh.vertices[mesh.indices[t + 2]]);
    volume += glm::dot(a, glm::cross(b, c)) / 6.0;
  }
  return volume;
}

// Sum of unsigned triangle areas of one submesh.
inline double SubMeshArea(const MeshData& mesh, size_t submesh) {
  const SubMesh s = mesh.GetSubMesh(submesh);
  double area = 0;
  for (uint32_t t = s.indexStart; t < s.indexStart + s.indexCount; t += 3) {
    const glm::dvec3 a(mesh.vertices[mesh.indices[t]]), b(mesh.vertices[mesh.indices[t + 1]]),
        c(mesh.vertices[mesh.indices[t + 2]]);
    area += 0.5 * glm::length(glm::cross(b - a, c - a));
  }
  return area;
}

enum class Closure {
  Watertight,  // every edge walked as often one way as the other (zero-area triangles may stack up)
  Manifold,    // every edge walked exactly once each way: shared by exactly two triangles
};

// Empty when, after welding positions closer than `tolerance` and skipping triangles that collapse,
// the mesh is closed and consistently wound in the sense of `closure`; otherwise a description of
// the first bad edge. Brute force, independent of the kits' own welding.
inline std::string ClosedProblem(const MeshData& mesh, Closure closure = Closure::Manifold, float tolerance = 1e-6f) {
  std::vector<uint32_t> order(mesh.vertices.size()), weld(mesh.vertices.size());
  for (uint32_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return mesh.vertices[a].x < mesh.vertices[b].x; });
  for (size_t i = 0; i < order.size(); ++i) {
    weld[order[i]] = order[i];
    for (size_t j = i; j-- > 0 && mesh.vertices[order[i]].x - mesh.vertices[order[j]].x <= tolerance;)
      if (glm::length(mesh.vertices[order[i]] - mesh.vertices[order[j]]) <= tolerance) {
        weld[order[i]] = weld[order[j]];
        break;
      }
  }
  std::map<std::pair<uint32_t, uint32_t>, int> walks;
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const uint32_t a = weld[mesh.indices[t]], b = weld[mesh.indices[t + 1]], c = weld[mesh.indices[t + 2]];
    if (a == b || b == c || c == a) continue;
    ++walks[{a, b}];
    ++walks[{b, c}];
    ++walks[{c, a}];
  }
  for (const auto& [edge, count] : walks) {
    auto back = walks.find({edge.second, edge.first});
    const int backCount = back == walks.end() ? 0 : back->second;
    if (backCount != count || (closure == Closure::Manifold && count != 1)) {
      const vec3 &p = mesh.vertices[edge.first], &q = mesh.vertices[edge.second];
      return "edge (" + std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z) + ")-(" +
             std::to_string(q.x) + "," + std::to_string(q.y) + "," + std::to_string(q.z) + ") walked " +
             std::to_string(count) + " times, back " + std::to_string(backCount);
    }
  }
  return {};
}

}  // namespace vindra::testmesh
