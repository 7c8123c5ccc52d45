// Sprite drawing on a shared unit quad.
#include "engine/graphics/SpriteRenderer.h"

#include "engine/core/GameObject.h"

namespace vindra {

namespace {
// A unit quad centred on the origin, facing −z (towards a camera looking along +z).
const std::shared_ptr<Mesh>& UnitQuad() {
  // Built once on first use and shared by all sprites; size and flips go into each sprite's
  // matrix, so the mesh itself never has to change.
  static const std::shared_ptr<Mesh> quad = [] {
    MeshData d;
    d.vertices = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
    d.uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    d.normals.assign(4, vec3(0, 0, -1));
    d.indices = {0, 1, 2, 0, 2, 3};
    return Mesh::Make(std::move(d), "Sprite quad");
  }();
  return quad;
}
}  // namespace

void SpriteRenderer::Awake() {
  // Materials assigned before Awake are kept.
  if (!SharedMaterials().empty()) return;
  auto m = Material::Make("Sprite", Colors::white, ShaderKind::Unlit);
  m->blend = BlendMode::Alpha;
  m->doubleSided = true;
  SetSharedMaterial(m);
}

mat4 SpriteRenderer::QuadMatrix() const {
  // A flip is a negative scale: size (2, 1) with flipX gives (-2, 1, 1). One flip reverses the
  // triangles' winding, which the double-sided default material tolerates.
  vec3 scale(size.x * (flipX ? -1.0f : 1.0f), size.y * (flipY ? -1.0f : 1.0f), 1.0f);
  return transform().LocalToWorldMatrix() * glm::scale(mat4(1.0f), scale);
}

void SpriteRenderer::Collect(DrawCollector& out) {
  if (SharedMaterials().empty()) return;
  // The sprite's own instance is written here, so its texture and tint do not leak into others
  // sharing the material, and field changes show at the next Collect.
  Material& m = GetMaterial();
  m.mainTexture = sprite;
  m.color = color;
  out.Add(UnitQuad(), 0, QuadMatrix(), m, sortingOrder);
}

Bounds SpriteRenderer::WorldBounds() const { return TransformBounds(UnitQuad()->LocalBounds(), QuadMatrix()); }

void SpriteRenderer::DescribeFields(FieldWriter& w) const {
  w.Show("sprite", sprite ? sprite->name : std::string());
  w("color", color);
  w("size", size);
  Renderer::DescribeFields(w);
}

}  // namespace vindra
