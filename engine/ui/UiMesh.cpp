// Quads and fans of widget geometry.
#include "engine/ui/UiMesh.h"

namespace vindra {

void UiTriangles::Clear() {
  vertices.clear();
  indices.clear();
}

void UiMesh::Clear() {
  // Clear is not virtual and this one hides the base's, so the base part has to be cleared by
  // name.
  UiTriangles::Clear();
  texture.reset();
  text = false;
  plain.Clear();
}

void UiTriangles::AddQuad(vec2 min, vec2 max, vec2 uvMin, vec2 uvMax, const Color& color) {
  const auto base = static_cast<uint32_t>(vertices.size());
  vertices.push_back({min, uvMin, color});
  vertices.push_back({{min.x, max.y}, {uvMin.x, uvMax.y}, color});
  vertices.push_back({max, uvMax, color});
  vertices.push_back({{max.x, min.y}, {uvMax.x, uvMin.y}, color});
  indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void UiTriangles::AddFan(std::span<const UiVertex> points) {
  // Fewer than three points add neither vertices nor indices.
  if (points.size() < 3) return;
  const auto base = static_cast<uint32_t>(vertices.size());
  // The points must not view this object's own vertices, as the insertion may reallocate them.
  vertices.insert(vertices.end(), points.begin(), points.end());
  // Five points starting at base 10 give the triangles 10-11-12, 10-12-13 and 10-13-14.
  for (uint32_t i = 1; i + 1 < points.size(); ++i) indices.insert(indices.end(), {base, base + i, base + i + 1});
}

}  // namespace vindra
