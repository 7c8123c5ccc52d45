// Welding, edge counting, volume and normal checks for the procedural mesh tests.
#include "MeshChecks.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/geometry/PointWelder.h"

namespace vindra::test {

namespace {

// Tests a mesh through its index triples and reports text or a count. WeldIds gives nearby
// vertices one id, so copies along seams and hard edges count as a single point in the edge and
// vertex checks. FaceNormal serves the area and winding checks. Indices are used without a range
// check, so a mesh with doubtful arrays should go through StructureProblems first.
std::vector<uint32_t> WeldIds(const MeshData& mesh, float weld) {
  PointWelder welder(weld, mesh.vertices.size());
  std::vector<uint32_t> id;
  for (const vec3& p : mesh.vertices) id.push_back(welder.Add(p));
  return id;
}

// t is the position of the triangle's first index, not its number. The result is not normalised:
// its length is twice the area, and swapping two corners reverses it.
vec3 FaceNormal(const MeshData& m, size_t t) {
  const vec3& a = m.vertices[m.indices[t]];
  return glm::cross(m.vertices[m.indices[t + 1]] - a, m.vertices[m.indices[t + 2]] - a);
}

}  // namespace

std::string StructureProblems(const MeshData& mesh) {
  // The arrays are checked as a whole before the normals are looked at one by one.
  if (std::string problem = mesh.DescribeProblem(); !problem.empty()) return problem;
  for (const vec3& v : mesh.normals)
    if (std::fabs(glm::length(v) - 1.0f) > 1e-3f) return "normal not unit length";
  return {};
}

std::string WatertightProblems(const MeshData& mesh, float weld) {
  const std::vector<uint32_t> id = WeldIds(mesh, weld);
  // Neighbours wound alike run along their shared edge in opposite directions: (0, 1, 2) and (2,
  // 1, 3) give 1→2 and 2→1. A hole leaves a direction without its reverse, and a flipped triangle
  // uses one direction twice.
  std::map<std::pair<uint32_t, uint32_t>, int> directed;
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
    for (int k = 0; k < 3; ++k)
      ++directed[{id[mesh.indices[t + k]], id[mesh.indices[t + (k + 1) % 3]]}];
  for (const auto& [edge, count] : directed) {
    const auto back = directed.find({edge.second, edge.first});
    const int reverse = back == directed.end() ? 0 : back->second;
    if (count != 1 || reverse != 1) {
      // The first vertex with this id gives a place to look; the search cannot fail, as the edge's
      // ids came from the same list.
      const vec3 p = mesh.vertices[std::find(id.begin(), id.end(), edge.first) - id.begin()];
      return "edge used " + std::to_string(count) + " times forwards, " + std::to_string(reverse) +
             " backwards, near (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " +
             std::to_string(p.z) + ")";
    }
  }
  return {};
}

size_t DegenerateTriangles(const MeshData& mesh, float minArea) {
  size_t count = 0;
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
    if (glm::length(FaceNormal(mesh, t)) * 0.5f < minArea) ++count;
  return count;
}

// Adds the signed tetrahedra between the origin and each triangle, a · (b × c) / 6. For a closed
// mesh the parts outside it cancel, wherever the origin lies; doubles keep that cancelling
// accurate.
float SignedVolume(const MeshData& mesh) {
  double sum = 0;
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const glm::dvec3 a(mesh.vertices[mesh.indices[t]]), b(mesh.vertices[mesh.indices[t + 1]]),
        c(mesh.vertices[mesh.indices[t + 2]]);
    sum += glm::dot(a, glm::cross(b, c));
  }
  return static_cast<float>(sum / 6.0);
}

vec3 VertexCentroid(const MeshData& mesh) {
  glm::dvec3 sum(0);
  for (const vec3& v : mesh.vertices) sum += glm::dvec3(v);
  return mesh.vertices.empty() ? vec3(0) : vec3(sum / static_cast<double>(mesh.vertices.size()));
}

size_t InwardNormals(const MeshData& mesh, const vec3& centre) {
  size_t count = 0;
  for (size_t i = 0; i < mesh.vertices.size(); ++i)
    if (glm::dot(mesh.normals[i], mesh.vertices[i] - centre) <= 0) ++count;
  return count;
}

// Counts corners, so one triangle can add three, and a triangle without area adds all three
// because its dot products are 0.
size_t NormalsAgainstWinding(const MeshData& mesh) {
  size_t count = 0;
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const vec3 face = FaceNormal(mesh, t);
    for (int k = 0; k < 3; ++k)
      if (glm::dot(face, mesh.normals[mesh.indices[t + k]]) <= 0) ++count;
  }
  return count;
}

bool UvWithin(const MeshData& mesh, vec2 lo, vec2 hi) {
  for (const vec2& uv : mesh.uv)
    if (uv.x < lo.x || uv.y < lo.y || uv.x > hi.x || uv.y > hi.y) return false;
  return true;
}

size_t MirroredUvTriangles(const MeshData& mesh) {
  size_t count = 0;
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const vec2 &a = mesh.uv[mesh.indices[t]], &b = mesh.uv[mesh.indices[t + 1]], &c = mesh.uv[mesh.indices[t + 2]];
    // Twice the signed uv area: (0,0), (0,1), (1,1) gives 0 × 1 - 1 × 1 = -1, clockwise and so not
    // mirrored. Zero area is not counted either.
    const float counterClockwise = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (counterClockwise > 0) ++count;
  }
  return count;
}

size_t WeldedVertexCount(const MeshData& mesh, float weld) {
  const std::vector<uint32_t> id = WeldIds(mesh, weld);
  // The largest id plus one is the count only while ids run from 0 without gaps.
  return id.empty() ? 0 : *std::max_element(id.begin(), id.end()) + 1;
}

}  // namespace vindra::test
