// The common stage of a toy scene.
#include "toys/Kit/ToyScene.h"

#include "engine/procedural/PlaneMesh.h"
#include "engine/procedural/Sprites.h"

namespace vindra {

Camera* MakeToyStage(const ToyStageDef& def) {
  Camera* camera = MakeCamera(def.camera);
  MakeLight(def.light);
  MakeBackdrop(*camera, def.backdropTop, def.backdropBottom, def.backdropDistance);
  return camera;
}

std::shared_ptr<Material> MakeSurface(const std::string& name, const Color& color, float gloss, float metallic) {
  auto material = Material::Make(name, color);
  material->SetFloat("_Glossiness", gloss);
  if (metallic > 0) material->SetFloat("_Metallic", metallic);
  return material;
}

std::shared_ptr<Material> MakeWoodSurface(const std::string& name, const WoodGrainDef& grain, float gloss) {
  auto material = MakeSurface(name, Colors::white, gloss);
  material->mainTexture = Texture::Make(MakeWoodGrainTexture(grain), name);
  return material;
}

MeshRenderer* MakeSoftShade(Transform& parent, vec2 size, const vec3& localPosition, const Color& color) {
  auto shade = Material::Make("Shade", color, ShaderKind::Unlit);
  shade->blend = BlendMode::Alpha;
  shade->mainTexture = Texture::Make(MakeGlowSprite({128, Colors::white, 1.6f}), "Shade", {true, true, false});
  MeshRenderer* r = MakeMeshObject("Shade", MakePlane({size, ivec2(1), PlaneFacing::Front}), shade, &parent);
  r->transform().SetLocalPosition(localPosition);
  return r;
}

}  // namespace vindra
