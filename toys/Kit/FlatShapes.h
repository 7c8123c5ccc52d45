// Vertex-coloured flat shapes in the x/y plane, seen by a camera that looks along +z: many shapes
// in one mesh, drawn with one unlit draw and no texture read. Each shape lies a little nearer the
// camera than the one before, so later shapes cover earlier ones.
#pragma once

#include <functional>
#include <span>

#include "engine/geometry/MeshData.h"

namespace vindra {

// A vertical blend from `bottom` at height fromY to `top` at toY, held beyond them.
struct VerticalShade {
  Color bottom = Colors::white;
  Color top = Colors::white;
  float fromY = 0;
  float toY = 1;

  Color At(float y) const;
};

class FlatShapes {
 public:
  // z of the first shape, and how much nearer (towards -z) each later one lies.
  explicit FlatShapes(float z = 0, float layerStep = 0.002f) : _z(z), _step(layerStep) {}

  // A rectangle shaded from `bottom` to `top`.
  void Rectangle(vec2 min, vec2 max, Color bottom, Color top);
  // A disc shaded from `bottom` to `top` across its height, or by a shade shared with others.
  void Disc(vec2 centre, float radius, Color bottom, Color top, int segments = 24);
  void Disc(vec2 centre, float radius, const VerticalShade& shade, int segments = 24);
  // A disc shaded from `inner` at its centre to `outer` at its rim: glows and soft spots.
  void Glow(vec2 centre, float radius, Color inner, Color outer, int segments = 24);
  // The ground under a skyline: heights[i] at evenly spaced x from x0 to x1, filled down to
  // `bottom` and shaded by height.
  void Ridge(float x0, float x1, std::span<const float> heights, float bottom, const VerticalShade& shade);
  // A convex polygon (either winding) in one colour.
  void ConvexPolygon(std::span<const vec2> corners, Color color);

  bool Empty() const { return _mesh.vertices.empty(); }
  MeshData Build() && { return std::move(_mesh); }

 private:
  uint32_t Vertex(vec2 p, Color color);
  // A disc of `segments` triangles round `centre`, coloured at the centre and along the rim.
  void Fan(vec2 centre, float radius, int segments, Color middleColor, const std::function<Color(vec2)>& rimColor);
  float NextLayer();

  MeshData _mesh;
  float _z, _step;
  float _layerZ = 0;
};

}  // namespace vindra
