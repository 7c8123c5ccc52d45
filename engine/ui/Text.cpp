// Text layout, cached, and its glyph quads.
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/ui/FontCache.h"

namespace vindra {

namespace {

// Exact comparison works here because HorizontalFraction yields just 0, 0.5 or 1, which floats
// hold exactly. LowerRight is 8, and 8 % 3 * 0.5 is 1, so Right.
TextAlign HorizontalAlign(TextAnchor a) {
  const float f = HorizontalFraction(a);
  return f == 0 ? TextAlign::Left : f == 1 ? TextAlign::Right : TextAlign::Center;
}

// The fraction counts from the bottom up, so 1 is Top: UpperLeft is 0 and gives 1 - 0, LowerLeft
// is 6 and gives 1 - 2 * 0.5 = 0.
TextVerticalAlign VerticalAlign(TextAnchor a) {
  const float f = VerticalFraction(a);
  return f == 1 ? TextVerticalAlign::Top : f == 0 ? TextVerticalAlign::Bottom : TextVerticalAlign::Middle;
}

// Texel-for-pixel glyphs land on whole pixels; any other scale is filtered anyway.
void SnapToPixels(std::vector<GlyphQuad>& quads) {
  for (GlyphQuad& q : quads) {
    // Both corners move by the same shift, so the glyph keeps its size: 10.3 to 18.3 becomes 10 to
    // 18.
    const vec2 shift = glm::round(q.min) - q.min;
    q.min += shift;
    q.max += shift;
  }
}

}  // namespace

void Text::Relayout(const LayoutKey& key) const {
  // The key is stored before the early return, so an empty text also counts as laid out and is not
  // tried again on each build.
  _laidOutFor = key;
  _quads.clear();
  _atlasTexture.reset();
  if (key.text.empty() || key.pixelSize <= 0) return;
  const BakedFont& font = FontFor(key.bold ? FontFace::Bold : FontFace::Regular, key.pixelSize);
  TextStyle style;
  style.fontSize = key.pixelSize;
  style.align = HorizontalAlign(key.alignment);
  style.verticalAlign = VerticalAlign(key.alignment);
  style.wordWrap = key.wrap;
  style.lineSpacing = key.lineSpacing;
  _quads = LayoutText(font.atlas, key.text, style, {key.rect.min(), {key.rect.width, key.rect.height}}).quads;
  if (std::fabs(font.atlas.PixelSize() - key.pixelSize) < 0.01f) SnapToPixels(_quads);
  _atlasTexture = font.texture;
}

void Text::BuildMesh(UiMesh& out, const RectFrame& frame) const {
  // The size is in screen pixels: a fontSize of 32 at a scale of 1.5 asks for 48. The screen
  // rectangle is part of the key, so a label that moves is laid out again. The colour is not, so a
  // colour tween reuses the quads.
  LayoutKey key{text, fontSize * std::fabs(frame.scale.y), frame.ScreenRect(), alignment, wrap, bold, lineSpacing};
  if (!(key == _laidOutFor)) Relayout(key);
  out.texture = _atlasTexture;
  out.text = true;
  const Color c = DrawColor();
  for (const GlyphQuad& q : _quads) out.AddQuad(q.min, q.max, q.uvMin, q.uvMax, c);
}

void Text::DescribeFields(FieldWriter& w) const {
  Graphic::DescribeFields(w);
  w("text", text);
  w("fontSize", fontSize);
  w("bold", bold);
}

}  // namespace vindra
