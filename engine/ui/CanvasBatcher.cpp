// Batching of canvas graphics.
#include "engine/ui/CanvasBatcher.h"

#include <cmath>
#include <limits>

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

struct Bounds {
  vec2 min{std::numeric_limits<float>::max()};
  vec2 max{std::numeric_limits<float>::lowest()};

  void Add(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }
  bool Overlaps(const Bounds& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
};

Bounds BoundsOf(const UiTriangles& mesh) {
  Bounds bounds;
  for (const UiVertex& v : mesh.vertices) bounds.Add({v.position, v.position});
  return bounds;
}

bool SameState(const UiBatch& batch, TextureHandle texture, bool text, const PixelClip& clip) {
  return batch.texture == texture && batch.text == text && batch.clipOrigin == clip.origin &&
         batch.clipSize == clip.size;
}

// Places each graphic's triangles in the frame's batches. A graphic joins the latest batch of its
// state when nothing drawn after that batch overlaps it, so that moving it earlier changes no
// pixel; otherwise it starts a batch at the end. A rasteriser on the CPU pays for every change
// of texture or program in every tile it touches, so widgets laid side by side (the cards of a
// menu, their corners, their labels) draw as one batch each, not one batch per widget.
class BatchPlacer {
 public:
  explicit BatchPlacer(std::vector<UiBatch>& out) : _out(out), _firstOwn(out.size()) {}

  UiBatch& BatchFor(const Bounds& bounds, TextureHandle texture, bool text, const PixelClip& clip) {
    for (size_t i = _out.size(); i-- > _firstOwn;) {
      if (SameState(_out[i], texture, text, clip)) {
        _bounds[i - _firstOwn].Add(bounds);
        return _out[i];
      }
      if (_bounds[i - _firstOwn].Overlaps(bounds)) break;
    }
    _bounds.push_back(bounds);
    UiBatch& batch = _out.emplace_back();
    batch.texture = texture;
    batch.text = text;
    batch.clipOrigin = clip.origin;
    batch.clipSize = clip.size;
    return batch;
  }

 private:
  std::vector<UiBatch>& _out;
  const size_t _firstOwn;  // batches already there belong to someone else
  std::vector<Bounds> _bounds;  // of each own batch's triangles
};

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
  BatchPlacer placer(out);
  UiMesh mesh;
  ForEachGraphic([&](const GraphicVisit& visit) {
    if (visit.alpha * visit.graphic.DrawColor().a <= 0) return;
    const std::optional<PixelClip> clip = ToPixels(visit.clip);
    if (!clip) return;
    mesh.Clear();
    visit.graphic.BuildMesh(mesh, visit.frame);
    if (!mesh.plain.indices.empty())
      Append(placer.BatchFor(BoundsOf(mesh.plain), {}, false, *clip), mesh.plain, visit.alpha);
    if (!mesh.indices.empty())
      Append(placer.BatchFor(BoundsOf(mesh), gpu.TextureFor(mesh.texture), mesh.text, *clip), mesh, visit.alpha);
  });
}

void InstallCanvasOverlay(RenderSystem& render) {
  render.SetOverlay([](std::vector<UiBatch>& out, GpuResources& gpu) {
    UpdateCanvasLayouts();
    BuildCanvasBatches(out, gpu);
  });
}

}  // namespace vindra
