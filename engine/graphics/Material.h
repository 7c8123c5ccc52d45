// A material: shader kind, blending, main colour ("_Color") and texture ("_MainTex"), and named
// float and colour parameters. "_Glossiness", "_Metallic" and "_EmissionColor" also drive the
// lighting; other names are kept for the toys' own use and shown in dumps.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/graphics/Texture.h"
#include "engine/math/Math.h"
#include "engine/render/RenderBackend.h"

namespace vindra {

class Material {
 public:
  std::string name;
  ShaderKind shader = ShaderKind::Standard;
  BlendMode blend = BlendMode::Opaque;
  Color color = Colors::white;
  std::shared_ptr<Texture> mainTexture;
  vec2 textureScale{1, 1};
  vec2 textureOffset{0, 0};
  bool doubleSided = false;
  int renderQueue = 0;  // transparent items: lower first

  static std::shared_ptr<Material> Make(std::string name, Color color, ShaderKind shader = ShaderKind::Standard);
  std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

  float GetFloat(std::string_view param) const;
  void SetFloat(std::string_view param, float value);
  Color GetColor(std::string_view param) const;
  void SetColor(std::string_view param, const Color& value);
  bool HasFloat(std::string_view param) const { return _floats.find(param) != _floats.end(); }
  const std::map<std::string, float, std::less<>>& Floats() const { return _floats; }
  const std::map<std::string, Color, std::less<>>& Colors() const { return _colors; }

  // What a back-end needs to draw with this material.
  MaterialState State(TextureHandle texture) const;

 private:
  std::map<std::string, float, std::less<>> _floats;
  std::map<std::string, Color, std::less<>> _colors;
};

}  // namespace vindra
