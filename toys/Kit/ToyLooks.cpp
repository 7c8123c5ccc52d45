// Shared materials and floor pieces.
#include "toys/Kit/ToyLooks.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/SceneKit.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/procedural/PlaneMesh.h"
#include "engine/procedural/Sprites.h"

namespace vindra {

// Gives toys ready-made looks: a light definition, lit materials, and unlit flat pieces for
// shadows and clouds. The wooden surface is the glossy one with a grain texture added, and both
// kinds of shadow come from one blot helper that differs in facing, colour and falloff. Nothing is
// kept between calls, so materials and textures are made anew at each one.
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

std::shared_ptr<Material> WoodSurface(const std::string& name, const WoodGrainDef& grain, float gloss) {
  auto material = Glossy(name, Colors::white, gloss);
  // The material's colour is white so that it does not tint the grain.
  material->mainTexture = Texture::Make(MakeWoodGrainTexture(grain), name);
  return material;
}

namespace {

// A see-through glow on a quad: dark at the centre, fading to nothing at the rim.
MeshRenderer* MakeSoftBlot(const std::string& name, vec2 size, PlaneFacing facing, const Color& color,
                           float falloff, Transform* parent) {
  auto shade = Material::Make(name, color, ShaderKind::Unlit);
  // The glow image fades through its alpha, so without blending the quad would show its square
  // corners. The image is white, which leaves the colour and the opacity to the material.
  shade->blend = BlendMode::Alpha;
  shade->mainTexture = Texture::Make(MakeGlowSprite({128, Colors::white, falloff}), "Soft shadow", {true, true, false});
  return MakeMeshObject(name, MakePlane({size, ivec2(1), facing}), shade, parent);
}

}  // namespace

MeshRenderer* MakeFloorShadow(const std::string& name, const vec3& at, vec2 size, float opacity, Transform* parent) {
  MeshRenderer* shadow =
      MakeSoftBlot(name, size, PlaneFacing::Up, Color(0.3f, 0.24f, 0.45f, opacity), 1.8f, parent);
  // The position is local: with a parent, `at` counts from the parent, and only without one from
  // the world's origin.
  shadow->transform().SetLocalPosition(at);
  return shadow;
}

MeshRenderer* MakeSoftShade(Transform& parent, vec2 size, const vec3& localPosition, const Color& color) {
  MeshRenderer* shade = MakeSoftBlot("Shade", size, PlaneFacing::Front, color, 1.6f, &parent);
  shade->transform().SetLocalPosition(localPosition);
  return shade;
}

void MakeClouds(std::span<const CloudDef> clouds) {
  // One puff texture is made before the loop and shared by the clouds; they differ only in place
  // and size.
  const auto puff = Texture::Make(MakeBlobSprite({128, Colors::white, 0.6f}), "Cloud", {true, true, false});
  for (const CloudDef& def : clouds) {
    GameObject* cloud = GameObject::Create("Cloud");
    cloud->transform().SetPosition(def.at);
    auto* sprite = cloud->AddComponent<SpriteRenderer>();
    sprite->sprite = puff;
    // The height follows from the width: a cloud 10 wide is 4.5 high.
    sprite->size = {def.width, def.width * 0.45f};
    sprite->color = Color(1, 1, 1, 0.75f);
    sprite->sortingOrder = -10;
  }
}

}  // namespace vindra
