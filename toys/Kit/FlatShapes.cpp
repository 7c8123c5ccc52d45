// Flat shape building.
#include "toys/Kit/FlatShapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/procedural/Polygon2D.h"

namespace vindra {

// Appends coloured shapes to one growing mesh. Every shape takes a fresh depth from NextLayer,
// pushes its corners through Vertex, which reads that depth, and then adds indices counted from
// its own first vertex. Discs and glows differ only in the colours they hand to Fan. Heights
// become colours through VerticalShade.
Color VerticalShade::At(float y) const {
  // Equal heights would divide by zero, so they give `top` everywhere. From 0 to 4, y = 1 gives t
  // = 0.25 and y = 9 is held at 1.
  const float t = toY != fromY ? std::clamp((y - fromY) / (toY - fromY), 0.0f, 1.0f) : 1.0f;
  return glm::mix(bottom, top, t);
}

// Returns the depth before the step: with z 0 and step 0.002 the first shape lies at 0, the second
// at -0.002.
float FlatShapes::NextLayer() {
  _layerZ = _z;
  _z -= _step;
  return _layerZ;
}

// Positions and colours must grow together, as one index serves both.
uint32_t FlatShapes::Vertex(vec2 p, Color color) {
  _mesh.vertices.push_back({p, _layerZ});
  _mesh.colors.push_back(color);
  return static_cast<uint32_t>(_mesh.vertices.size() - 1);
}

// Seen from the camera's side, clockwise triangles face it.
void FlatShapes::Rectangle(vec2 min, vec2 max, Color bottom, Color top) {
  NextLayer();
  const uint32_t a = Vertex(min, bottom), b = Vertex({min.x, max.y}, top), c = Vertex(max, top),
                 d = Vertex({max.x, min.y}, bottom);
  _mesh.indices.insert(_mesh.indices.end(), {a, b, c, a, c, d});
}

void FlatShapes::Fan(vec2 centre, float radius, int segments, Color middleColor,
                     const std::function<Color(vec2)>& rimColor) {
  NextLayer();
  const uint32_t middle = Vertex(centre, middleColor);
  for (int i = 0; i < segments; ++i) {
    const float angle = 2 * Math::Pi * static_cast<float>(i) / static_cast<float>(segments);
    const vec2 p = centre + radius * vec2(std::cos(angle), std::sin(angle));
    Vertex(p, rimColor(p));
  }
  // The modulo closes the circle: with 24 segments rim(24) is rim(0), the vertex right after the
  // middle.
  const auto rim = [&](int i) { return middle + 1 + static_cast<uint32_t>(i % segments); };
  for (int i = 0; i < segments; ++i) _mesh.indices.insert(_mesh.indices.end(), {middle, rim(i + 1), rim(i)});
}

void FlatShapes::Disc(vec2 centre, float radius, Color bottom, Color top, int segments) {
  Disc(centre, radius, {bottom, top, centre.y - radius, centre.y + radius}, segments);
}

void FlatShapes::Disc(vec2 centre, float radius, const VerticalShade& shade, int segments) {
  Fan(centre, radius, segments, shade.At(centre.y), [&](vec2 p) { return shade.At(p.y); });
}

void FlatShapes::Glow(vec2 centre, float radius, Color inner, Color outer, int segments) {
  Fan(centre, radius, segments, inner, [&](vec2) { return outer; });
}

void FlatShapes::Ridge(float x0, float x1, std::span<const float> heights, float bottom, const VerticalShade& shade) {
  // One height would make the spacing below divide by zero.
  if (heights.size() < 2) return;
  NextLayer();
  const uint32_t first = static_cast<uint32_t>(_mesh.vertices.size());
  for (size_t i = 0; i < heights.size(); ++i) {
    const float x = x0 + (x1 - x0) * static_cast<float>(i) / static_cast<float>(heights.size() - 1);
    Vertex({x, bottom}, shade.At(bottom));
    Vertex({x, heights[i]}, shade.At(heights[i]));
  }
  for (uint32_t i = 0; i + 1 < heights.size(); ++i) {
    // Columns are stored as bottom, top pairs, so column i starts at first + 2i and its right
    // neighbour's pair is low + 2 and low + 3.
    const uint32_t low = first + 2 * i;
    _mesh.indices.insert(_mesh.indices.end(), {low, low + 1, low + 3, low, low + 3, low + 2});
  }
}

void FlatShapes::ConvexPolygon(std::span<const vec2> corners, Color color) {
  std::vector<vec2> ring = CleanPolygon(corners);  // counter-clockwise
  if (ring.size() < 3) return;
  NextLayer();
  const uint32_t first = static_cast<uint32_t>(_mesh.vertices.size());
  for (const vec2& p : ring) Vertex(p, color);
  // The ring runs counter-clockwise, so the last two indices are swapped to face the camera; four
  // corners give {0, 2, 1} and {0, 3, 2}.
  for (uint32_t i = 1; i + 1 < ring.size(); ++i) _mesh.indices.insert(_mesh.indices.end(), {first, first + i + 1, first + i});
}

}  // namespace vindra
