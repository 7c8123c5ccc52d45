// Small builders that every scene uses: a camera, the light, a drawn object, a backdrop.
#pragma once

#include <memory>
#include <string>

#include "engine/geometry/MeshData.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"

namespace vindra {

class GameObject;
class Transform;

struct CameraDef {
  vec3 position{0, 0, -10};
  vec3 lookAt{0, 0, 0};
  float fieldOfView = 40;
  Color background = Hex(0xe9eef6);
  bool orthographic = false;
  float orthographicSize = 5;
};

struct LightDef {
  vec3 eulerDegrees{50, -30, 0};  // the light shines along the rotated forward
  Color color = Hex(0xfff6ea);
  float intensity = 1.0f;
  Color ambient = Hex(0x9aa3b8);
};

// "Main Camera", tagged MainCamera.
Camera* MakeCamera(const CameraDef& def = {});
Light* MakeLight(const LightDef& def = {});
// An object drawing `mesh` with `material`, under `parent` when given.
MeshRenderer* MakeMeshObject(const std::string& name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                             Transform* parent = nullptr);
MeshRenderer* MakeMeshObject(const std::string& name, MeshData mesh, std::shared_ptr<Material> material,
                             Transform* parent = nullptr);
// A large unlit quad far behind everything, showing a soft vertical gradient from `bottom` to `top`.
MeshRenderer* MakeBackdrop(const Camera& camera, const Color& top, const Color& bottom, float distance = 60);

}  // namespace vindra
