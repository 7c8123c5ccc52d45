// The common stage of a toy scene.
#include "toys/Kit/ToyScene.h"

#include "engine/core/GameObject.h"

namespace vindra {

// Sets up a scene's camera, light and backdrop from one definition. The camera comes first because
// the backdrop is built from it and may then become its child. The flat stage only fills in such a
// definition and goes the same way, with the default light.
Camera* MakeToyStage(const ToyStageDef& def) {
  Camera* camera = MakeCamera(def.camera);
  MakeLight(def.light);
  MeshRenderer* backdrop = MakeBackdrop(*camera, def.backdropTop, def.backdropBottom, def.backdropDistance);
  if (def.backdropFollowsCamera) backdrop->transform().SetParent(&camera->transform(), true);
  return camera;
}

GameObject* MakeMarker(const std::string& name, const vec3& position) {
  GameObject* marker = GameObject::Create(name);
  marker->transform().SetPosition(position);
  return marker;
}

Camera* MakeFlatStage(Color backdropTop, Color backdropBottom) {
  ToyStageDef stage;
  // The last number is half the view's height: 12.8 units over 1280 pixels make a hundred pixels a
  // unit.
  stage.camera = {{0, 0, -10}, {0, 0, 0}, 40, backdropTop, true, 6.4f};
  stage.backdropTop = backdropTop;
  stage.backdropBottom = backdropBottom;
  return MakeToyStage(stage);
}

}  // namespace vindra
