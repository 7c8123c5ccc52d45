// Batching of canvas graphics.
#include "engine/ui/CanvasBatcher.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/graphics/RenderSystem.h"
#include "engine/ui/CanvasWalk.h"

namespace vindra {

namespace {

struct PixelClip {
  ivec2 origin{0};
  ivec2 size{0};  // zero: no clipping
};

// The clip as whole pixels on screen; none when nothing of it is on screen.
std::optional<PixelClip> ToPixels(const std::optional<Rect>& clip) {
  if (!clip) return PixelClip{};
  const ivec2 lo = glm::max(ivec2(glm::floor(clip->min())), ivec2(0));
  const ivec2 hi = glm::min(ivec2(glm::ceil(clip->max())), ivec2(Screen::Width(), Screen::Height()));
  if (hi.x <= lo.x || hi.y <= lo.y) return std::nullopt;
  return PixelClip{lo, hi - lo};
}

UiBatch& BatchFor(std::vector<UiBatch>& out, size_t firstOwn, TextureHandle texture, bool text, const PixelClip& clip) {
  if (out.size() > firstOwn) {
    UiBatch& last = out.back();
    if (last.texture == texture && last.text == text && last.clipOrigin == clip.origin && last.clipSize == clip.size)
      return last;
  }
  UiBatch& batch = out.emplace_back();
  batch.texture = texture;
  batch.text = text;
  batch.clipOrigin = clip.origin;
  batch.clipSize = clip.size;
  return batch;
}

void Append(UiBatch& batch, const UiTriangles& mesh, float alpha) {
  const auto base = static_cast<uint32_t>(batch.vertices.size());
  for (UiVertex v : mesh.vertices) {
    v.color.a *= alpha;
    batch.vertices.push_back(v);
  }
  for (uint32_t index : mesh.indices) batch.indices.push_back(base + index);
}

}  // namespace

void BuildCanvasBatches(std::vector<UiBatch>& out, GpuResources& gpu) {
  const size_t firstOwn = out.size();  // batches already there belong to someone else
  UiMesh mesh;
  ForEachGraphic([&](const GraphicVisit& visit) {
    if (visit.alpha * visit.graphic.DrawColor().a <= 0) return;
    const std::optional<PixelClip> clip = ToPixels(visit.clip);
    if (!clip) return;
    mesh.Clear();
    visit.graphic.BuildMesh(mesh, visit.frame);
    if (!mesh.plain.indices.empty()) Append(BatchFor(out, firstOwn, {}, false, *clip), mesh.plain, visit.alpha);
    if (!mesh.indices.empty())
      Append(BatchFor(out, firstOwn, gpu.TextureFor(mesh.texture), mesh.text, *clip), mesh, visit.alpha);
  });
}

void InstallCanvasOverlay(RenderSystem& render) {
  render.SetOverlay([](std::vector<UiBatch>& out, GpuResources& gpu) {
    UpdateCanvasLayouts();
    BuildCanvasBatches(out, gpu);
  });
}

}  // namespace vindra
