// Ring fans and fading strips.
#include "toys/Game_15/TrayShapes.h"

#include <cmath>

namespace vindra::TrayShape {

// Builds flat meshes as coloured vertices joined by triangles. The disc lays down `segments`
// vertices for each ring, in ring order, then joins neighbouring rings with two triangles per
// segment, so fewer than two rings give no triangles. The strip is a single quad.
MeshData ShadedDisc(const std::vector<DiscRing>& rings, int segments) {
  MeshData mesh;
  for (const DiscRing& ring : rings)
    for (int i = 0; i < segments; ++i) {
      const float angle = 2 * Math::Pi * static_cast<float>(i) / static_cast<float>(segments);
      mesh.vertices.push_back({ring.centre + ring.radius * vec2(std::cos(angle), std::sin(angle)), 0});
      mesh.colors.push_back(ring.color);
    }
  mesh.normals.assign(mesh.vertices.size(), vec3(0, 0, -1));
  // The modulo closes the circle: with 40 segments, at(1, 40) is 40, the first vertex of ring 1.
  const auto at = [segments](size_t ring, int i) { return static_cast<uint32_t>(ring * segments + (i % segments)); };
  for (size_t ring = 0; ring + 1 < rings.size(); ++ring)
    for (int i = 0; i < segments; ++i) {
      // Clockwise as the camera at -z sees them.
      const uint32_t a = at(ring, i), b = at(ring, i + 1), c = at(ring + 1, i + 1), d = at(ring + 1, i);
      mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
    }
  return mesh;
}

MeshData EdgeShade(float length, float width, const Color& from, const Color& to) {
  MeshData mesh;
  // Centres the strip on x = 0, so a length of 200 runs from -100 to 100.
  const float half = length / 2;
  mesh.vertices = {{-half, 0, 0}, {half, 0, 0}, {half, -width, 0}, {-half, -width, 0}};
  mesh.colors = {from, from, to, to};
  mesh.normals.assign(4, vec3(0, 0, -1));
  mesh.indices = {0, 1, 2, 0, 2, 3};
  return mesh;
}

}  // namespace vindra::TrayShape
