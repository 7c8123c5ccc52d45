// Merging: transform each part, fill its missing attributes, append with offset indices.
#include "engine/procedural/MeshMerge.h"

#include <algorithm>

namespace vindra {

namespace {

// Joins meshes by moving each part with TransformMesh, levelling its attributes and appending it.
// Which attributes the result has is decided before the loop, because an early part must be filled
// in for what a later one brings.
bool AnyHas(std::span<const MeshPart> parts, bool (*has)(const MeshPart&)) {
  return std::any_of(parts.begin(), parts.end(), has);
}

template <class T>
void AppendAll(std::vector<T>& to, const std::vector<T>& from) {
  to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

MeshData TransformMesh(const MeshData& mesh, const mat4& transform) {
  MeshData out = mesh;
  // The inverse transpose keeps normals perpendicular to stretched surfaces: doubling x turns
  // direction (1, 1, 0) into (0.5, 1, 0). The 3 × 3 part must be invertible.
  const mat3 normalMatrix = glm::transpose(glm::inverse(mat3(transform)));
  for (vec3& v : out.vertices) v = vec3(transform * vec4(v, 1.0f));
  for (vec3& n : out.normals) n = glm::normalize(normalMatrix * n);
  if (glm::determinant(mat3(transform)) < 0)
    for (size_t t = 0; t + 2 < out.indices.size(); t += 3) std::swap(out.indices[t + 1], out.indices[t + 2]);
  return out;
}

MeshData MergeMeshes(std::span<const MeshPart> parts, MergeSubMeshes subMeshes) {
  const bool normals = AnyHas(parts, [](const MeshPart& p) { return !p.mesh.normals.empty(); });
  const bool uv = AnyHas(parts, [](const MeshPart& p) { return !p.mesh.uv.empty(); });
  const bool colors =
      AnyHas(parts, [](const MeshPart& p) { return !p.mesh.colors.empty() || p.color.has_value(); });
  MeshData out;
  for (const MeshPart& part : parts) {
    MeshData m = TransformMesh(part.mesh, part.transform);
    const size_t count = m.vertices.size();
    const uint32_t base = static_cast<uint32_t>(out.vertices.size());
    // Runs on the moved mesh, after a mirroring transform has swapped its winding.
    if (normals && m.normals.empty()) m.RecalculateNormals();
    if (uv) m.uv.resize(count, vec2(0));
    // The part's colour replaces the mesh's own vertex colours; white is left for parts with
    // neither.
    if (part.color) m.colors.assign(count, *part.color);
    if (colors) m.colors.resize(count, Colors::white);
    if (subMeshes == MergeSubMeshes::PerPart)
      for (size_t s = 0; s < m.SubMeshCount(); ++s) {
        const SubMesh sub = m.GetSubMesh(s);
        // Must come before the indices are appended: out.indices still ends where this part
        // begins, so after 36 indices a submesh at 0 moves to 36.
        out.submeshes.push_back({static_cast<uint32_t>(out.indices.size()) + sub.indexStart, sub.indexCount});
      }
    AppendAll(out.vertices, m.vertices);
    AppendAll(out.normals, m.normals);
    AppendAll(out.uv, m.uv);
    AppendAll(out.colors, m.colors);
    // After 24 earlier vertices, index 3 becomes 27.
    for (uint32_t i : m.indices) out.indices.push_back(base + i);
  }
  return out;
}

}  // namespace vindra
