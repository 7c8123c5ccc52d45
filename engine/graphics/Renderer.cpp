// Renderer materials and registration.
#include "engine/graphics/Renderer.h"

#include <nlohmann/json.hpp>

#include "engine/graphics/RenderSystem.h"

namespace vindra {

// Keeps a renderer's material slots and its place in the render system's list. Shared materials
// are replaced as a whole set, and GetMaterial swaps a slot's material for a private clone on
// first use. _instanced runs parallel to _materials and remembers which slots are already private.
// Enabling and disabling register and unregister the renderer, or do nothing when there is no
// render system.
void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) { SetSharedMaterials({std::move(material)}); }

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  _materials = std::move(materials);
  // Whatever was passed in counts as shared again, so the next GetMaterial clones it even if it
  // was an instance before.
  _instanced.assign(_materials.size(), false);
}

Material& Renderer::GetMaterial() { return GetMaterial(0); }

Material& Renderer::GetMaterial(size_t index) {
  if (_materials.empty()) SetSharedMaterial(Material::Make("Default", Colors::white));
  // An index past the end falls back to the last slot: 5 with two materials gives 1. The list
  // cannot be empty here, so the subtraction does not wrap.
  index = std::min(index, _materials.size() - 1);
  if (!_instanced[index]) {
    auto copy = _materials[index] ? _materials[index]->Clone() : Material::Make("Default", Colors::white);
    copy->name += " (Instance)";
    _materials[index] = std::move(copy);
    _instanced[index] = true;
  }
  return *_materials[index];
}

void Renderer::OnEnable() {
  if (RenderSystem* rs = RenderSystem::Find()) rs->Register(*this);
}

void Renderer::OnDisable() {
  if (RenderSystem* rs = RenderSystem::Find()) rs->Unregister(*this);
}

// A copy shares the materials until it asks for its own instances.
void Renderer::DescribeFields(FieldWriter& w) const {
  w("sortingOrder", sortingOrder);
  w.Property("sharedMaterials", _materials, &Renderer::SetSharedMaterials);
  w.State("_instanced", _instanced);
}

void Renderer::DescribeObject(nlohmann::ordered_json& entry) const {
  const Material* m = SharedMaterial().get();
  // An entry that already has a material keeps it, so the first description written wins.
  if (!m || entry.contains("material")) return;
  nlohmann::ordered_json floats = nlohmann::ordered_json::object(), colors = nlohmann::ordered_json::object();
  for (const auto& [k, v] : m->Floats()) floats[k] = v;
  for (const auto& [k, c] : m->Colors()) colors[k] = {c.r, c.g, c.b, c.a};
  entry["material"] = {{"name", m->name},
                       {"color", {m->color.r, m->color.g, m->color.b, m->color.a}},
                       {"texture", m->mainTexture ? m->mainTexture->name : ""},
                       {"floats", floats},
                       {"colors", colors}};
}

Bounds TransformBounds(const Bounds& local, const mat4& toWorld) {
  vec3 center = vec3(toWorld * vec4(local.center, 1.0f));
  mat3 m(toWorld);
  vec3 extents(0);
  // Each local axis adds the absolute value of its world column, so the box stays axis-aligned and
  // encloses the turned one: extents (1, 2, 0) rotated 90° about z become (2, 1, 0).
  for (int axis = 0; axis < 3; ++axis) extents += glm::abs(m[axis]) * local.extents[axis];
  return {center, extents};
}

}  // namespace vindra
