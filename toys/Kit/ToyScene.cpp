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

MeshRenderer* MakeSoftShade(Transform& parent, vec2 size, const vec3& localPosition, const Color& color) {
  auto shade = Material::Make("Shade", color, ShaderKind::Unlit);
  shade->blend = BlendMode::Alpha;
  shade->mainTexture = Texture::Make(MakeGlowSprite({128, Colors::white, 1.6f}), "Shade", {true, true, false});
  MeshRenderer* r = MakeMeshObject("Shade", MakePlane({size, ivec2(1), PlaneFacing::Front}), shade, &parent);
  r->transform().SetLocalPosition(localPosition);
  return r;
}

}  // namespace vindra
