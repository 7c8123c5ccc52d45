// Base of everything that draws in 3D: materials, draw order, world bounds, and registration with
// the render system while active and enabled.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"

namespace vindra {

class Camera;

// What a renderer hands over for one camera.
class DrawCollector {
 public:
  virtual ~DrawCollector() = default;
  virtual void Add(const std::shared_ptr<Mesh>& mesh, uint32_t submesh, const mat4& model, const Material& material,
                   int sortingOrder) = 0;
  virtual const Camera& CurrentCamera() const = 0;
};

class Renderer : public Component {
 public:
  int sortingOrder = 0;

  // The first material, shared with whoever else uses it.
  std::shared_ptr<Material> SharedMaterial() const { return _materials.empty() ? nullptr : _materials[0]; }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return _materials; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  // This renderer's own copy of its first material, made on first use, so changing it leaves other
  // objects alone.
  Material& GetMaterial();
  Material& GetMaterial(size_t index);

  virtual void Collect(DrawCollector& out) = 0;
  // World-space bounds of what is drawn; empty extents when nothing is.
  virtual Bounds WorldBounds() const = 0;

  void OnEnable() override;
  void OnDisable() override;
  void DescribeObject(nlohmann::ordered_json& entry) const override;
  void DescribeFields(FieldWriter& w) const override;

 private:
  std::vector<std::shared_ptr<Material>> _materials;
  std::vector<bool> _instanced;
};

// World bounds of a local box under a transform matrix.
Bounds TransformBounds(const Bounds& local, const mat4& toWorld);

}  // namespace vindra
