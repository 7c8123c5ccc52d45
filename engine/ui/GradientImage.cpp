// Gradient shading of an image's vertices: colour is linear in x, so every vertex of a sliced
// panel carries the blend at its own x and the triangles between them interpolate it exactly.
#include "engine/ui/GradientImage.h"

namespace vindra {

namespace {

void ShadeAcross(std::vector<UiVertex>& vertices, size_t first, const Rect& rect, const Color& from, const Color& to) {
  for (size_t i = first; i < vertices.size(); ++i) {
    const float t = rect.width > 0 ? std::clamp((vertices[i].position.x - rect.x) / rect.width, 0.0f, 1.0f) : 0.0f;
    vertices[i].color *= glm::mix(from, to, t);
  }
}

}  // namespace

void GradientImage::BuildMesh(UiMesh& out, const RectFrame& frame) const {
  if (!material) {
    UiImage::BuildMesh(out, frame);
    return;
  }
  const size_t first = out.vertices.size(), firstPlain = out.plain.vertices.size();
  BuildShape(out, frame, color * StateTint());
  const Rect rect = frame.ScreenRect();
  const Color from = material->GetColor("_Color"), to = material->GetColor("_Color2");
  ShadeAcross(out.vertices, first, rect, from, to);
  ShadeAcross(out.plain.vertices, firstPlain, rect, from, to);
}

}  // namespace vindra
