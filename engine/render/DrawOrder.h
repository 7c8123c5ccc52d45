// The order in which a camera pass draws its items: opaque first, then transparent back to front.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace vindra {

struct DrawRef {
  uint32_t index = 0;    // into CameraPass::items
  float viewDepth = 0;   // of the item's origin along the camera's forward
};

// Distance of the model's origin along the camera's forward (+z in a left-handed view space).
float ViewDepth(const mat4& view, const mat4& model);

// Reused from frame to frame so that sorting allocates nothing once the lists have grown.
class DrawOrder {
 public:
  // Opaque items near to far, so that the depth test rejects hidden pixels before they are shaded
  // (a rasteriser on the CPU pays for every shaded pixel far more than for a program switch;
  // backdrops, far behind everything, come last), then by shader; transparent items by
  // sortingOrder, then far to near. Ties keep submission order.
  void Build(const CameraPass& camera);

  const std::vector<DrawRef>& Opaque() const { return _opaque; }
  const std::vector<DrawRef>& Transparent() const { return _transparent; }

 private:
  std::vector<DrawRef> _opaque;
  std::vector<DrawRef> _transparent;
};

}  // namespace vindra
