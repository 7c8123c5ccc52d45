// Image geometry. Fills are computed in the unit square and mapped onto the rectangle, so uvs
// follow positions and a radial fill's corners sit at eighths whatever the aspect.
#include "engine/ui/ImageMesh.h"

#include <cmath>
#include <utility>
#include <vector>

namespace vindra {

namespace {

vec2 Size(const Rect& r) { return {r.width, r.height}; }

UiVertex UnitVertex(const Rect& rect, vec2 unit, const Color& color) {
  return {rect.min() + unit * Size(rect), unit, color};
}

void AddUnitQuad(UiMesh& out, const Rect& rect, vec2 lo, vec2 hi, const Color& color) {
  out.AddQuad(rect.min() + lo * Size(rect), rect.min() + hi * Size(rect), lo, hi, color);
}

// The part of the unit square that a Horizontal or Vertical fill uncovers.
std::pair<vec2, vec2> LinearFillSpan(const FillSettings& fill, float amount) {
  const int axis = fill.method == FillMethod::Horizontal ? 0 : 1;
  vec2 lo(0), hi(1);
  if (fill.origin == 1)
    lo[axis] = 1 - amount;
  else
    hi[axis] = amount;
  return {lo, hi};
}

// The point of the unit square's outline in direction `degrees` (0 = +x, counter-clockwise).
vec2 OutlinePoint(float degrees) {
  const vec2 d(std::cos(degrees * Math::Deg2Rad), std::sin(degrees * Math::Deg2Rad));
  return vec2(0.5f) + d * (0.5f / std::max(std::fabs(d.x), std::fabs(d.y)));
}

void AddRadialFill(UiMesh& out, const Rect& rect, const FillSettings& fill, float amount, const Color& color) {
  static constexpr float kOriginDegrees[] = {270, 0, 90, 180};
  const float start = kOriginDegrees[std::clamp(fill.origin, 0, 3)];
  const float sweep = 360.0f * amount * (fill.clockwise ? -1.0f : 1.0f);
  std::vector<UiVertex> fan{UnitVertex(rect, vec2(0.5f), color), UnitVertex(rect, OutlinePoint(start), color)};
  // The corners (at 45° + k·90°) passed on the way from start to end.
  const float step = fill.clockwise ? -90.0f : 90.0f;
  float corner = fill.clockwise ? std::ceil((start - 45.0f) / 90.0f) * 90.0f - 45.0f
                                : std::floor((start - 45.0f) / 90.0f) * 90.0f + 135.0f;
  for (; std::fabs(corner - start) < std::fabs(sweep); corner += step)
    fan.push_back(UnitVertex(rect, OutlinePoint(corner), color));
  fan.push_back(UnitVertex(rect, OutlinePoint(start + sweep), color));
  out.AddFan(fan);
}

// Where a slice's quad goes: the plain part when the sprite is solid white there.
UiTriangles& SliceTarget(UiMesh& out, SolidSlices solid, int row, int column) {
  const bool centre = row == 1 && column == 1, side = (row == 1) != (column == 1);
  const bool plain = (centre && solid != SolidSlices::None) || (side && solid == SolidSlices::CentreAndSides);
  return plain ? out.plain : out;
}

// Calls emit(min, max, uvMin, uvMax, row, column) for each of the nine slices that has an area.
template <class Emit>
void ForEachSlice(const Rect& rect, vec4 border, vec4 uvBorder, Emit&& emit) {
  const vec2 size = Size(rect);
  const vec2 across(border.x + border.z, border.y + border.w);
  for (int axis = 0; axis < 2; ++axis)
    if (across[axis] > size[axis] && across[axis] > 0) {
      const float shrink = size[axis] / across[axis];
      border[axis] *= shrink;
      border[axis + 2] *= shrink;
    }
  const float xs[] = {rect.x, rect.x + border.x, rect.x + size.x - border.z, rect.x + size.x};
  const float ys[] = {rect.y, rect.y + border.y, rect.y + size.y - border.w, rect.y + size.y};
  const float us[] = {0, uvBorder.x, 1 - uvBorder.z, 1};
  const float vs[] = {0, uvBorder.y, 1 - uvBorder.w, 1};
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column)
      if (xs[column + 1] > xs[column] && ys[row + 1] > ys[row])
        emit(vec2(xs[column], ys[row]), vec2(xs[column + 1], ys[row + 1]), vec2(us[column], vs[row]),
             vec2(us[column + 1], vs[row + 1]), row, column);
}

}  // namespace

void AddSimpleQuad(UiMesh& out, const Rect& rect, const Color& color) {
  AddUnitQuad(out, rect, vec2(0), vec2(1), color);
}

void AddSlicedQuads(UiMesh& out, const Rect& rect, vec4 border, vec4 uvBorder, const Color& color, SolidSlices solid) {
  ForEachSlice(rect, border, uvBorder, [&](vec2 lo, vec2 hi, vec2 uvLo, vec2 uvHi, int row, int column) {
    SliceTarget(out, solid, row, column).AddQuad(lo, hi, uvLo, uvHi, color);
  });
}

void AddFilledShape(UiMesh& out, const Rect& rect, const FillSettings& fill, const Color& color) {
  const float amount = Math::Clamp01(fill.amount);
  if (amount <= 0) return;
  if (fill.method == FillMethod::Radial360) {
    AddRadialFill(out, rect, fill, amount, color);
    return;
  }
  const auto [lo, hi] = LinearFillSpan(fill, amount);
  AddUnitQuad(out, rect, lo, hi, color);
}

void AddFilledSlices(UiMesh& out, const Rect& rect, vec4 border, vec4 uvBorder, const FillSettings& fill,
                     const Color& color, SolidSlices solid) {
  const float amount = Math::Clamp01(fill.amount);
  if (fill.method == FillMethod::Radial360 || amount <= 0) {
    AddFilledShape(out, rect, fill, color);
    return;
  }
  const auto [unitLo, unitHi] = LinearFillSpan(fill, amount);
  const vec2 keepLo = rect.min() + unitLo * Size(rect), keepHi = rect.min() + unitHi * Size(rect);
  ForEachSlice(rect, border, uvBorder, [&](vec2 lo, vec2 hi, vec2 uvLo, vec2 uvHi, int row, int column) {
    const vec2 a = glm::max(lo, keepLo), b = glm::min(hi, keepHi);
    if (b.x <= a.x || b.y <= a.y) return;
    const auto uvAt = [&](vec2 p) { return uvLo + (p - lo) / (hi - lo) * (uvHi - uvLo); };
    SliceTarget(out, solid, row, column).AddQuad(a, b, uvAt(a), uvAt(b), color);
  });
}

}  // namespace vindra
