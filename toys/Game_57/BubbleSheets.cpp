// Sheet layouts: rows centred on the sheet, outlines that hug them with a soft margin.
#include "toys/Game_57/BubbleSheets.h"

#include <cmath>

#include "engine/procedural/Outlines2D.h"

namespace vindra::game57 {

namespace {

// 0.866 is about half the square root of 3. Between rows whose counts differ by one, and so are
// shifted by half a pitch, it keeps diagonal neighbours one kPitch apart.
constexpr float kHexRow = kPitch * 0.866f;

std::vector<vec2> Rows(const std::vector<int>& counts, float rowStep) {
  std::vector<vec2> centres;
  // Half the height of all rows, which centres them on y = 0: six rows start 2.5 steps up. Across,
  // a row of 3 stands at -0.56, 0 and 0.56.
  const float top = (static_cast<float>(counts.size()) - 1) / 2 * rowStep;
  for (size_t r = 0; r < counts.size(); ++r)
    for (int k = 0; k < counts[r]; ++k)
      centres.push_back({(k - (counts[r] - 1) / 2.0f) * kPitch, top - static_cast<float>(r) * rowStep});
  return centres;
}

// |x / a|^n + |y / b|^n = 1: a rounded oblong between an ellipse and a rectangle.
std::vector<vec2> Superellipse(float a, float b, float n, int samples = 96) {
  std::vector<vec2> outline;
  for (int i = 0; i < samples; ++i) {
    const float t = 2 * Math::Pi * i / samples;
    const float c = std::cos(t), s = std::sin(t);
    // The power is taken of the absolute value, since a negative base with a fractional exponent
    // gives NaN; copysign then restores the quadrant.
    outline.push_back({a * std::copysign(std::pow(std::abs(c), 2 / n), c), b * std::copysign(std::pow(std::abs(s), 2 / n), s)});
  }
  return outline;
}

// A regular polygon whose corners are arcs of `cornerRadius`.
std::vector<vec2> RoundedPolygon(int corners, float radius, float cornerRadius, int steps = 8) {
  std::vector<vec2> outline;
  const float half = Math::Pi / corners;
  // Moves each arc's centre inwards until the arc touches both edges of its corner. For the
  // hexagon that is 2.3 - 0.5 / 0.866, about 1.72.
  const float inset = radius - cornerRadius / std::cos(half);
  for (int c = 0; c < corners; ++c) {
    const float at = 2 * half * c;
    const vec2 centre = vec2(std::cos(at), std::sin(at)) * inset;
    for (int k = 0; k <= steps; ++k) {
      const float angle = at - half + 2 * half * k / steps;
      outline.push_back(centre + vec2(std::cos(angle), std::sin(angle)) * cornerRadius);
    }
  }
  return outline;
}

}  // namespace

// Built on the first call and kept, so the reference stays valid. The scene takes entry 0 as the
// default sheet and pairs its six rows with six colours.
const std::vector<BubbleSheet>& BubbleSheets() {
  static const std::vector<BubbleSheet> sheets = {
      {"Sheet_Rainbow", Superellipse(2.05f, 1.72f, 2.6f), Rows({3, 5, 6, 6, 5, 3}, kHexRow), Colors::white},
      {"Sheet_Square", RoundedRectOutline({3.3f, 3.3f}, 0.6f, 8), Rows({5, 5, 5, 5, 5}, kPitch), Hex(0xa8e0cf)},
      {"Sheet_Hexagon", RoundedPolygon(6, 2.3f, 0.5f), Rows({4, 5, 6, 7, 6, 5, 4}, kHexRow), Hex(0xc9b8f0)},
  };
  return sheets;
}

// Needs a non-empty outline and bubbles listed row by row, as each y is compared only with the
// last row found. The bands add up to the outline's height: the rainbow sheet gets about 0.75,
// four times 0.485, and 0.75, together 3.44.
std::vector<float> RowBands(const BubbleSheet& sheet) {
  std::vector<float> rows;
  for (const vec2& c : sheet.bubbles)
    if (rows.empty() || std::abs(rows.back() - c.y) > 1e-4f) rows.push_back(c.y);
  float top = sheet.outline[0].y, bottom = top;
  for (const vec2& p : sheet.outline) {
    top = std::max(top, p.y);
    bottom = std::min(bottom, p.y);
  }
  std::vector<float> bands;
  float upper = top;
  for (size_t r = 0; r < rows.size(); ++r) {
    const float lower = r + 1 < rows.size() ? (rows[r] + rows[r + 1]) / 2 : bottom;
    bands.push_back(upper - lower);
    upper = lower;
  }
  return bands;
}

}  // namespace vindra::game57
