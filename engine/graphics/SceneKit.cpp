// Scene-building helpers.
#include "engine/graphics/SceneKit.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/MeshFilter.h"

namespace vindra {

// Creates ready-made scene objects and returns the component that callers are likely to adjust
// further. Each helper creates a game object, adds its components and fills in their fields. The
// overload taking raw mesh data wraps it in a Mesh and passes it on to the shared-mesh one, and
// the backdrop is built through the same path. The backdrop reads the camera once and has no
// parent, so it does not follow later camera moves or changes of view size.
Camera* MakeCamera(const CameraDef& def) {
  GameObject* go = GameObject::Create("Main Camera");
  go->tag = "MainCamera";
  go->transform().SetPosition(def.position);
  // The position is set first because the direction to the target is taken from where the object
  // stands.
  go->transform().LookAt(def.lookAt);
  Camera* camera = go->AddComponent<Camera>();
  camera->fieldOfView = def.fieldOfView;
  camera->backgroundColor = def.background;
  camera->orthographic = def.orthographic;
  camera->orthographicSize = def.orthographicSize;
  return camera;
}

Light* MakeLight(const LightDef& def) {
  GameObject* go = GameObject::Create("Directional Light");
  go->transform().SetEulerAngles(def.eulerDegrees);
  Light* light = go->AddComponent<Light>();
  light->color = def.color;
  light->intensity = def.intensity;
  light->ambient = def.ambient;
  return light;
}

MeshRenderer* MakeMeshObject(const std::string& name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                             Transform* parent) {
  GameObject* go = GameObject::Create(name, parent);
  go->AddComponent<MeshFilter>()->sharedMesh = std::move(mesh);
  MeshRenderer* renderer = go->AddComponent<MeshRenderer>();
  renderer->SetSharedMaterial(std::move(material));
  return renderer;
}

MeshRenderer* MakeMeshObject(const std::string& name, MeshData mesh, std::shared_ptr<Material> material,
                             Transform* parent) {
  // The name serves both the mesh and the object.
  return MakeMeshObject(name, Mesh::Make(std::move(mesh), name), std::move(material), parent);
}

MeshRenderer* MakeBackdrop(const Camera& camera, const Color& top, const Color& bottom, float distance) {
  // Sized to fill the view at that distance whatever the aspect, with a margin.
  float halfHeight = camera.orthographic ? camera.orthographicSize
                                         : distance * std::tan(camera.fieldOfView * 0.5f * Math::Deg2Rad);
  // A view narrower than it is tall still gets a square quad. With an orthographic size of 5,
  // aspect 2 gives a half width of 10, or 12 with the margin, while aspect 0.5 gives 5, or 6 with
  // the margin.
  float halfWidth = halfHeight * std::max(1.0f, camera.Aspect());
  halfHeight *= 1.2f;
  halfWidth *= 1.2f;
  MeshData quad;
  quad.vertices = {{-halfWidth, -halfHeight, 0}, {-halfWidth, halfHeight, 0}, {halfWidth, halfHeight, 0}, {halfWidth, -halfHeight, 0}};
  quad.uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  quad.normals.assign(4, vec3(0, 0, -1));
  // The gradient is the colours' interpolation: no texture to read for each of the screen's pixels.
  quad.colors = {bottom, top, top, bottom};
  // Both triangles share the diagonal from vertex 0 (bottom left) to vertex 2 (top right); colours
  // and uv follow the same vertex order.
  quad.indices = {0, 1, 2, 0, 2, 3};
  auto material = Material::Make("Backdrop", Colors::white, ShaderKind::Unlit);
  MeshRenderer* r = MakeMeshObject("Backdrop", std::move(quad), material);
  const Transform& cam = camera.transform();
  r->transform().SetPosition(cam.Position() + cam.Forward() * distance);
  // Taking over the camera's rotation keeps the quad square to the view, with its −z normal
  // pointing back at the camera.
  r->transform().SetRotation(cam.Rotation());
  return r;
}

}  // namespace vindra
