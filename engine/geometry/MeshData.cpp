// Bounds, normals and consistency checks of plain mesh data.
#include "engine/geometry/MeshData.h"

namespace vindra {

// Checks mesh arrays against each other and derives bounds and smooth normals from them. Nothing
// is cached, so both must be computed again after positions change. An empty submesh list reads as
// one range over all indices; otherwise a bad submesh index throws.
SubMesh MeshData::GetSubMesh(size_t i) const {
  if (submeshes.empty()) return {0, static_cast<uint32_t>(indices.size())};
  return submeshes.at(i);
}

std::string MeshData::DescribeProblem() const {
  const size_t n = vertices.size();
  auto sizeFits = [n](size_t size) { return size == 0 || size == n; };
  if (!sizeFits(normals.size()) || !sizeFits(uv.size()) || !sizeFits(colors.size()))
    return "vertex attributes must be empty or one per vertex";
  if (indices.size() % 3 != 0) return "index count is not a multiple of 3";
  for (uint32_t i : indices)
    if (i >= n) return "index " + std::to_string(i) + " is out of range";
  // The sum is widened first: in 32 bits, start 4294967295 plus count 3 would wrap to 2 and pass.
  for (const SubMesh& s : submeshes)
    if (s.indexCount % 3 != 0 || size_t(s.indexStart) + s.indexCount > indices.size())
      return "submesh range does not fit the indices";
  for (const vec3& v : vertices)
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return "vertex position is not finite";
  return {};
}

Bounds MeshData::ComputeBounds() const {
  if (vertices.empty()) return {};
  vec3 lo = vertices[0], hi = vertices[0];
  for (const vec3& v : vertices) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  return Bounds::FromMinMax(lo, hi);
}

void MeshData::RecalculateNormals() {
  normals.assign(vertices.size(), vec3(0));
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    uint32_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
    // Unlike DescribeProblem, this passes over bad indices silently.
    if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
    // Clockwise front faces in a left-handed frame: (b - a) x (c - a) points outwards.
    vec3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    // The cross product's length is twice the triangle's area, so larger triangles weigh more:
    // right-angled legs of 2 and 2 add length 4, legs of 1 and 1 add 1.
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  for (vec3& n : normals) {
    float len = glm::length(n);
    // Unused vertices and cancelled sums point up instead of dividing by zero.
    n = len > 1e-20f ? n / len : vec3(0, 1, 0);
  }
}

}  // namespace vindra
