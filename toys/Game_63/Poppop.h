// One press cell of the pop-it board: a press seen from the cell's front sinks it, one seen from
// behind lets a sunken cell back out, each with a click, a haptic tick and a short morph.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "toys/Kit/PressMorph.h"

namespace vindra {

class Material;
class MeshFilter;
class MeshRenderer;

class Poppop : public Component {
 public:
  bool IsInteractive = false;  // pressed, or morphing towards pressed
  float numberCheck = -0.6f;   // the pressed shape mirrors every vertex above this local z...
  float numberMin = -0.9f;     // ...about this plane
  MeshFilter* meshFilter = nullptr;

  void Start() override;
  void Update() override;

  // A press on this cell; `callBack` (may be empty) runs once when the morph it starts completes.
  void OnEnter(std::function<void()> callBack);
  // Released at once, without feedback.
  void OnReset();
  void OnChange(const Color& color);
  void OnSetupMa(std::shared_ptr<Material> ma);

  void DescribeFields(FieldWriter& w) const override;

 private:
  MeshRenderer* _meshRenderer = nullptr;
  PressMorph _morph;
};

}  // namespace vindra
