// Sorting of a camera pass's items into opaque and transparent draw lists.
#include "engine/render/DrawOrder.h"

#include <algorithm>

namespace vindra {

// Build walks a camera's items once, files each by blend mode with the view depth of its origin,
// then sorts both lists with their own comparators. The lists hold indices into the camera's
// items, so they must be used with that same vector, unchanged, before the next Build.
float ViewDepth(const mat4& view, const mat4& model) { return (view * model[3]).z; }

void DrawOrder::Build(const CameraPass& camera) {
  _opaque.clear();
  _transparent.clear();
  const std::vector<DrawItem>& items = camera.items;
  for (uint32_t i = 0; i < items.size(); ++i) {
    DrawRef ref{i, ViewDepth(camera.view, items[i].model)};
    (items[i].material.blend == BlendMode::Opaque ? _opaque : _transparent).push_back(ref);
  }
  std::sort(_opaque.begin(), _opaque.end(), [&items](const DrawRef& a, const DrawRef& b) {
    if (a.viewDepth != b.viewDepth) return a.viewDepth < b.viewDepth;
    ShaderKind sa = items[a.index].material.shader, sb = items[b.index].material.shader;
    if (sa != sb) return sa < sb;
    // std::sort is not stable, so this comparison is what keeps equal items in submission order.
    return a.index < b.index;
  });
  std::sort(_transparent.begin(), _transparent.end(), [&items](const DrawRef& a, const DrawRef& b) {
    int oa = items[a.index].sortingOrder, ob = items[b.index].sortingOrder;
    if (oa != ob) return oa < ob;
    if (a.viewDepth != b.viewDepth) return a.viewDepth > b.viewDepth;
    return a.index < b.index;
  });
}

}  // namespace vindra
