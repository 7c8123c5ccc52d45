// Vertex bookkeeping and cap assembly for one part of a mesh slice.
#include "engine/geometry/SlicePart.h"

#include <algorithm>

namespace vindra {

// Builds the mesh of one side of a cut. Copied input vertices and new ones go into the same
// arrays, while triangles go into index lists per submesh and their edges on the plane are
// collected on the side. CapLoops reads those edges, so the triangles must be added before it;
// AddCap then fills the last list. Finish joins the lists and moves the mesh out, so it has to be
// the last call.
SliceVertex SliceVertex::FromMesh(const MeshData& mesh, uint32_t index) {
  SliceVertex v;
  v.position = mesh.vertices[index];
  if (!mesh.normals.empty()) v.normal = mesh.normals[index];
  if (!mesh.uv.empty()) v.uv = mesh.uv[index];
  if (!mesh.colors.empty()) v.color = mesh.colors[index];
  return v;
}

SliceVertex SliceVertex::Blend(const SliceVertex& a, const SliceVertex& b, float t) {
  SliceVertex v;
  v.position = glm::mix(a.position, b.position, t);
  const vec3 normal = glm::mix(a.normal, b.normal, t);
  const float length = glm::length(normal);
  // Opposed normals can cancel: (0, 1, 0) and (0, -1, 0) at t = 0.5 blend to length 0, so a's
  // normal is kept instead of dividing by it.
  v.normal = length > 1e-12f ? normal / length : a.normal;
  v.uv = glm::mix(a.uv, b.uv, t);
  v.color = glm::mix(a.color, b.color, t);
  return v;
}

// The source is held by reference and must outlive the part. The extra index list is the cap's.
SlicePart::SlicePart(const MeshData& source, size_t submeshCount)
    : _source(source), _copyOf(source.vertices.size(), kOffPlane), _indices(submeshCount + 1) {}

uint32_t SlicePart::CopyVertex(uint32_t source) {
  // The reference stays valid across AddVertex, which grows the mesh arrays but not _copyOf.
  uint32_t& copy = _copyOf[source];
  if (copy == kOffPlane) copy = AddVertex(SliceVertex::FromMesh(_source, source));
  return copy;
}

uint32_t SlicePart::AddVertex(const SliceVertex& v) {
  const uint32_t index = uint32_t(_mesh.vertices.size());
  _mesh.vertices.push_back(v.position);
  // Presence is decided by the source, not by the vertex, so an attribute array ends up either
  // empty or as long as the positions.
  if (!_source.normals.empty()) _mesh.normals.push_back(v.normal);
  if (!_source.uv.empty()) _mesh.uv.push_back(v.uv);
  if (!_source.colors.empty()) _mesh.colors.push_back(v.color);
  return index;
}

void SlicePart::AddTriangle(size_t submesh, const Corner& a, const Corner& b, const Corner& c) {
  _indices[submesh].insert(_indices[submesh].end(), {a.vertex, b.vertex, c.vertex});
  auto addIfOnPlane = [this](const Corner& from, const Corner& to) {
    if (from.outlineId != kOffPlane && to.outlineId != kOffPlane) _planeEdges.Add(from.outlineId, to.outlineId);
  };
  addIfOnPlane(a, b);
  addIfOnPlane(b, c);
  addIfOnPlane(c, a);
}

std::vector<std::vector<uint32_t>> SlicePart::CapLoops() const {
  // A cap triangle must run along a shared edge against the side triangle's direction for both to
  // face outwards, hence the reversal.
  return ClosedLoops(Reversed(_planeEdges.OpenEdges()));
}

void SlicePart::AddCap(const std::vector<CapPolygon>& polygons, const CutOutline& outline, const vec3& normal,
                       const UvMapper& uvMapper) {
  std::vector<uint32_t>& capIndices = _indices.back();
  std::vector<vec3> points;
  std::vector<vec2> uv;
  for (const CapPolygon& polygon : polygons) {
    points.clear();
    for (uint32_t id : polygon.ids) points.push_back(outline.positions[id]);
    uv.assign(points.size(), vec2(0));
    if (!_source.uv.empty()) MapUv(uvMapper, points, normal, uv);
    // The cap gets vertices of its own, so its flat normal and texture coordinates leave the side
    // surface's vertices alone.
    const uint32_t first = uint32_t(_mesh.vertices.size());
    for (size_t i = 0; i < points.size(); ++i) {
      const uint32_t id = polygon.ids[i];
      AddVertex({points[i], normal, uv[i], outline.colors.empty() ? Color(1) : outline.colors[id]});
    }
    // polygon.ids is sorted, so a triangle's ids find their new vertices by binary search.
    for (uint32_t id : polygon.triangles) {
      // With ids {4, 7, 9} and first = 20, id 7 is found at offset 1 and becomes vertex 21.
      const auto at = std::lower_bound(polygon.ids.begin(), polygon.ids.end(), id);
      capIndices.push_back(first + uint32_t(at - polygon.ids.begin()));
    }
  }
}

MeshData SlicePart::Finish() {
  for (const auto& indices : _indices) {
    // The start is read before the append: lists of 6 and 3 indices give {0, 6} and {6, 3}.
    _mesh.submeshes.push_back({uint32_t(_mesh.indices.size()), uint32_t(indices.size())});
    _mesh.indices.insert(_mesh.indices.end(), indices.begin(), indices.end());
  }
  return std::move(_mesh);
}

}  // namespace vindra
