// One squeezable pea in its husk: held, the husk morphs towards its squeezed twin and the pea
// rides out, popping once near the end; let go, both spring back and the pea takes a new colour.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"
#include "toys/Kit/PressMorph.h"

namespace vindra {

class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
class Texture;

class PeaScript : public Component {
 public:
  static constexpr float kPopAt = 0.9f;            // the squeeze that pops
  static constexpr float kSpringBackSeconds = 0.15f;

  // Scene configuration.
  std::shared_ptr<Mesh> _targetMesh;  // the squeezed shape: as many vertices as the husk's own
  Transform* _currentPea = nullptr;   // the pea that rides out
  vec3 _defaultPos{0};                // its local position at rest...
  vec3 _targetPos{0};                 // ...and fully squeezed
  std::shared_ptr<Material> maTarget; // the pea's own material, retextured after each spring-back
  std::vector<std::shared_ptr<Texture>> textureChange;

  MeshFilter* meshFilter = nullptr;
  bool isDone = false;  // popped in this squeeze

  void Start() override;
  void Update() override;

  // Squeezed to `value` (clamped to the squeezed shape past 1); pops once at kPopAt.
  void OnEnter(float value);
  // Springs back from the squeezed shape over kSpringBackSeconds, then retextures the pea.
  void OnReset();
  // A hook for the scene's controls: the husk's colour.
  void OnChange(const Color& color);
  bool IsChanging() const { return _morph.isChange; }

  void DescribeFields(FieldWriter& w) const override;

 private:
  void Pop();
  void SpringBackStep(float t);
  void SpringBackEnded();
  void ShapePea(float value);

  MeshRenderer* _meshRenderer = nullptr;
  PressMorph _morph;
  TweenHandle _springBack;
  TweenHandle _popBounce;
};

}  // namespace vindra
