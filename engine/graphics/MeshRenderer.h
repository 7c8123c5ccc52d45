// Draws its object's MeshFilter mesh, one material per submesh.
#pragma once

#include "engine/graphics/Renderer.h"

namespace vindra {

class MeshRenderer : public Renderer {
 public:
  void Collect(DrawCollector& out) override;
  Bounds WorldBounds() const override;
  Component* AddCopyTo(GameObject& to) const override { return to.AddComponent<MeshRenderer>(); }
};

}  // namespace vindra
