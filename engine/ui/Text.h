// A text label in a rectangle: DejaVu Sans, regular or bold, aligned, wrapped or not.
//
// Glyphs are laid out in screen pixels at the size the text is drawn, from an atlas baked for
// that size, and snapped to whole pixels when the atlas matches, so labels stay crisp.
#pragma once

#include <string>
#include <vector>

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace vindra {

class Text : public Graphic {
 public:
  std::string text;
  float fontSize = 32;   // canvas units per em
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;      // break lines at the rectangle's width; false: one line per '\n'
  bool bold = false;
  float lineSpacing = 1; // multiple of the font's line height

  Text() { color = Hex(0x323232); }

  void BuildMesh(UiMesh& out, const RectFrame& frame) const override;
  void DescribeFields(FieldWriter& w) const override;

 private:
  // What the last layout was made for; the layout is redone only when one of these changes.
  struct LayoutKey {
    std::string text;
    float pixelSize = 0;
    Rect rect;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true, bold = false;
    float lineSpacing = 1;
    bool operator==(const LayoutKey&) const = default;
  };
  void Relayout(const LayoutKey& key) const;

  mutable LayoutKey _laidOutFor;
  mutable std::vector<GlyphQuad> _quads;  // screen pixels
  mutable std::shared_ptr<Texture> _atlasTexture;
};

}  // namespace vindra
