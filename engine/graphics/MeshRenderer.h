// Draws its object's MeshFilter mesh, one material per submesh.
#pragma once

#include "engine/graphics/Renderer.h"

namespace vindra {

class MeshRenderer : public Renderer {
 public:
  void Collect(DrawCollector& out) override;
  Bounds WorldBounds() const override;
};

}  // namespace vindra
