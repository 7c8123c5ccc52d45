// World-space glyph quads from the shared atlases.
#include "engine/ui/TextMesh.h"

#include "engine/core/GameObject.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/FontCache.h"

namespace vindra {

namespace {

// Quads of the laid-out glyphs, `scale` world units per baked pixel, centred on their joint box.
MeshData GlyphMesh(const std::vector<GlyphQuad>& quads, float scale) {
  MeshData mesh;
  // Without glyphs there is no first quad to start the box from, and Collect skips the empty mesh.
  if (quads.empty()) return mesh;
  vec2 low(quads[0].min), high(quads[0].max);
  for (const GlyphQuad& q : quads) {
    low = glm::min(low, q.min);
    high = glm::max(high, q.max);
  }
  // The centre is taken off before scaling, so the object's origin falls in the middle of the
  // glyphs' own box, whatever position the layout gave them.
  const vec2 centre = (low + high) * 0.5f;
  for (const GlyphQuad& q : quads) {
    const uint32_t first = static_cast<uint32_t>(mesh.vertices.size());
    const vec2 a = (q.min - centre) * scale, b = (q.max - centre) * scale;
    // Clockwise seen from -z, where the text is read.
    mesh.vertices.insert(mesh.vertices.end(), {{a.x, a.y, 0}, {a.x, b.y, 0}, {b.x, b.y, 0}, {b.x, a.y, 0}});
    // The texture corners follow the same order as the four positions above; changing one list
    // alone would flip or twist the glyphs.
    mesh.uv.insert(mesh.uv.end(), {q.uvMin, {q.uvMin.x, q.uvMax.y}, q.uvMax, {q.uvMax.x, q.uvMin.y}});
    mesh.normals.insert(mesh.normals.end(), 4, vec3(0, 0, -1));
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  return mesh;
}

}  // namespace

void TextMesh::Awake() {
  // Kept in _material because Relayout later puts the atlas texture into it and Collect the
  // colour. Collect uses it without a check, so Awake has to come first.
  _material = Material::Make("TextMesh", color, ShaderKind::Text);
  _material->blend = BlendMode::Alpha;
  SetSharedMaterial(_material);
}

void TextMesh::Relayout() const {
  const LayoutKey key{text, characterSize, bold, bakedPixels};
  // The mesh is tested as well as the key, since the callers dereference _mesh: fields that happen
  // to equal a default key must still produce one.
  if (_mesh && key == _laidOutFor) return;
  _laidOutFor = key;
  const BakedFont& font = FontFor(bold ? FontFace::Bold : FontFace::Regular, bakedPixels);
  TextStyle style;
  style.fontSize = font.atlas.PixelSize();
  style.wordWrap = false;
  // The empty rectangle does no harm: nothing wraps, and GlyphMesh centres the result again.
  const std::vector<GlyphQuad> quads = LayoutText(font.atlas, text, style, {}).quads;
  // World units per baked pixel: a characterSize of 1 from a 64-pixel atlas gives 1/64, so a glyph
  // 32 pixels wide spans 0.5 units. A larger bakedPixels sharpens the text without enlarging it.
  const float scale = font.atlas.PixelSize() > 0 ? characterSize / font.atlas.PixelSize() : 0.0f;
  _mesh = Mesh::Make(GlyphMesh(quads, scale), "TextMesh");
  if (_material) _material->mainTexture = font.texture;
}

void TextMesh::Collect(DrawCollector& out) {
  Relayout();
  if (_mesh->Data().Empty()) return;
  // Copied at each collection because the colour is not in the layout key.
  _material->color = color;
  out.Add(_mesh, 0, transform().LocalToWorldMatrix(), *_material, sortingOrder);
}

Bounds TextMesh::WorldBounds() const {
  // Bounds may be asked for before Collect has seen a changed text, so the layout is brought up to
  // date here too.
  Relayout();
  return TransformBounds(_mesh->LocalBounds(), transform().LocalToWorldMatrix());
}

void TextMesh::DescribeFields(FieldWriter& w) const {
  w("text", text);
  w("characterSize", characterSize);
  w("color", color);
  w("bold", bold);
  w("bakedPixels", bakedPixels);
}

}  // namespace vindra
