// Painting on a renderer's texture.
#include "engine/graphics/PaintableTexture.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/Renderer.h"

namespace vindra {

// Paints on a TexturePainter's own picture and copies it to the displayed texture in LateUpdate,
// once per frame at most. SetContent creates the painter and texture together; before that,
// painting calls do nothing and the readings are 0.
void PaintableTexture::SetContent(Image content, std::string textureName, float coverageThreshold) {
  _coverageThreshold = coverageThreshold;
  // The texture must copy the content before the next line moves it into the painter.
  _texture = Texture::Make(content, std::move(textureName));
  _painter = std::make_unique<TexturePainter>(std::move(content), coverageThreshold);
  _painter->TakeDirtyRect();  // the texture starts as the content
  ShowOnRenderer();
}

void PaintableTexture::SetPaintableMask(std::vector<uint8_t> mask) {
  if (_painter) _painter->SetPaintableMask(std::move(mask));
}

void PaintableTexture::Stamp(vec2 uv, const Brush& brush) {
  if (_painter) _painter->Stamp(uv, brush);
}

void PaintableTexture::Stroke(vec2 fromUv, vec2 toUv, const Brush& brush) {
  if (_painter) _painter->Stroke(fromUv, toUv, brush);
}

void PaintableTexture::Replace() {
  if (!_painter) return;
  // Only the painter is reset here; the displayed texture is left to LateUpdate.
  _painter->Restore();
  ++_replaceCount;
}

// SetContent shows nothing if the renderer or its materials were not there yet, so this tries
// again.
void PaintableTexture::Awake() { ShowOnRenderer(); }

void PaintableTexture::ShowOnRenderer() {
  if (Renderer* renderer = GetComponent<Renderer>(); renderer && _texture && !renderer->SharedMaterials().empty())
    renderer->GetMaterial().mainTexture = _texture;
}

// Strokes land on the painter's copy as they come; the texture takes the frame's changes once.
void PaintableTexture::LateUpdate() {
  // The rectangle only tells whether something changed; the whole picture is then copied, not just
  // that part.
  if (!_painter || _painter->TakeDirtyRect().Empty()) return;
  _texture->EditImage() = _painter->GetImage();
  _texture->Apply();
}

void PaintableTexture::DescribeFields(FieldWriter& w) const {
  w.Show("texture", _texture ? _texture->name : std::string());
  w.Show("size", _texture ? vec2(_texture->Width(), _texture->Height()) : vec2(0));
  w.Show("coverageThreshold", _coverageThreshold);
  w.Show("paintablePixels", PaintablePixels());
  w.Show("paintedFraction", PaintedFraction());
  w.State("_replaceCount", _replaceCount);
}

}  // namespace vindra
