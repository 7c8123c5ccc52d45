// Text in the world: a line of glyphs printed on the object's local x/y plane, read from its -z
// side (x right, y up) and centred on its origin by the glyphs' own box, like a number on a
// tile. The glyphs come from the same atlases as the widgets' text.
#pragma once

#include <memory>
#include <string>

#include "engine/graphics/Renderer.h"

namespace vindra {

class TextMesh : public Renderer {
 public:
  std::string text;
  float characterSize = 1;  // world units per em
  Color color = Hex(0x323232);
  bool bold = false;
  float bakedPixels = 64;  // atlas size the glyphs come from: about their size on screen

  void Awake() override;
  void Collect(DrawCollector& out) override;
  Bounds WorldBounds() const override;
  void DescribeFields(FieldWriter& w) const override;

 private:
  struct LayoutKey {
    std::string text;
    float characterSize = 0;
    bool bold = false;
    float bakedPixels = 0;
    bool operator==(const LayoutKey&) const = default;
  };
  // The glyph quads and the atlas, remade only when what they depend on changed.
  void Relayout() const;

  mutable LayoutKey _laidOutFor;
  mutable std::shared_ptr<Mesh> _mesh;
  std::shared_ptr<Material> _material;
};

}  // namespace vindra
