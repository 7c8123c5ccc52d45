// Material parameters.
#include "engine/graphics/Material.h"

namespace vindra {

// Keeps a material's named parameters and flattens them into the state a back-end draws with.
// "_Color" is routed to the color field for reading and writing, so these setters never put it in
// the map.
std::shared_ptr<Material> Material::Make(std::string name, Color color, ShaderKind shader) {
  auto m = std::make_shared<Material>();
  m->name = std::move(name);
  m->color = color;
  m->shader = shader;
  // Blending is picked from the alpha only here; a later SetColor leaves it as it is.
  if (color.a < 1.0f) m->blend = BlendMode::Alpha;
  return m;
}

float Material::GetFloat(std::string_view param) const {
  auto it = _floats.find(param);
  return it == _floats.end() ? 0.0f : it->second;
}

void Material::SetFloat(std::string_view param, float value) { _floats[std::string(param)] = value; }

Color Material::GetColor(std::string_view param) const {
  if (param == "_Color") return color;
  auto it = _colors.find(param);
  return it == _colors.end() ? Colors::black : it->second;
}

void Material::SetColor(std::string_view param, const Color& value) {
  if (param == "_Color") {
    color = value;
    return;
  }
  _colors[std::string(param)] = value;
}

MaterialState Material::State(TextureHandle texture) const {
  MaterialState s;
  s.shader = shader;
  s.blend = blend;
  s.color = color;
  s.texture = texture;
  s.textureScale = textureScale;
  s.textureOffset = textureOffset;
  s.doubleSided = doubleSided;
  // Blended surfaces leave depth alone, so they don't block what is drawn behind them afterwards.
  s.depthWrite = blend == BlendMode::Opaque;
  // A parameter that was not set keeps MaterialState's own default, not the 0 that GetFloat would
  // return.
  if (auto it = _floats.find("_Glossiness"); it != _floats.end()) s.smoothness = it->second;
  if (auto it = _floats.find("_Metallic"); it != _floats.end()) s.metallic = it->second;
  if (auto it = _colors.find("_EmissionColor"); it != _colors.end()) s.emission = it->second;
  return s;
}

}  // namespace vindra
