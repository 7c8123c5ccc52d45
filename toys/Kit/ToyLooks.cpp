// Shared materials and floor pieces.
#include "toys/Kit/ToyLooks.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/SceneKit.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/procedural/PlaneMesh.h"
#include "engine/procedural/Sprites.h"

namespace vindra {

LightDef SoftLight(const vec3& eulerDegrees) {
  LightDef light;
  light.eulerDegrees = eulerDegrees;
  light.intensity = 0.8f;
  light.ambient = Hex(0x8f93aa);
  return light;
}

std::shared_ptr<Material> Glossy(const std::string& name, const Color& color, float gloss, float metallic) {
  auto material = Material::Make(name, color);
  material->SetFloat("_Glossiness", gloss);
  material->SetFloat("_Metallic", metallic);
  return material;
}

MeshRenderer* MakeFloorShadow(const std::string& name, const vec3& at, vec2 size, float opacity, Transform* parent) {
  auto shade = Material::Make(name, Color(0.3f, 0.24f, 0.45f, opacity), ShaderKind::Unlit);
  shade->blend = BlendMode::Alpha;
  shade->mainTexture = Texture::Make(MakeGlowSprite({128, Colors::white, 1.8f}), "Soft shadow", {true, true, false});
  MeshRenderer* shadow = MakeMeshObject(name, MakePlane({size, ivec2(1), PlaneFacing::Up}), shade, parent);
  shadow->transform().SetLocalPosition(at);
  return shadow;
}

void MakeClouds(std::span<const CloudDef> clouds) {
  const auto puff = Texture::Make(MakeBlobSprite({128, Colors::white, 0.6f}), "Cloud", {true, true, false});
  for (const CloudDef& def : clouds) {
    GameObject* cloud = GameObject::Create("Cloud");
    cloud->transform().SetPosition(def.at);
    auto* sprite = cloud->AddComponent<SpriteRenderer>();
    sprite->sprite = puff;
    sprite->size = {def.width, def.width * 0.45f};
    sprite->color = Color(1, 1, 1, 0.75f);
    sprite->sortingOrder = -10;
  }
}

}  // namespace vindra
