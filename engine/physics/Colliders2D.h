// Box, circle and polygon 2D colliders.
#pragma once

#include "engine/physics/Collider2D.h"

namespace vindra {

class BoxCollider2D : public Collider2D {
 public:
  const vec2& Size() const { return _size; }
  void SetSize(const vec2& size);
  std::vector<ShapePiece2D> BuildPieces(const vec2& scale) const override;
  void DescribeFields(FieldWriter& w) const override;

 private:
  vec2 _size{1};
};

class CircleCollider2D : public Collider2D {
 public:
  float Radius() const { return _radius; }
  void SetRadius(float radius);
  // The larger of the x and y scale scales the radius.
  std::vector<ShapePiece2D> BuildPieces(const vec2& scale) const override;
  void DescribeFields(FieldWriter& w) const override;

 private:
  float _radius = 0.5f;
};

// Any simple polygon; concave ones and ones with more than eight corners are cut into triangles.
class PolygonCollider2D : public Collider2D {
 public:
  const std::vector<vec2>& Points() const { return _points; }
  void SetPoints(std::vector<vec2> points);
  std::vector<ShapePiece2D> BuildPieces(const vec2& scale) const override;
  void DescribeFields(FieldWriter& w) const override;

 private:
  std::vector<vec2> _points{{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};
};

}  // namespace vindra
