// One bubble of the bubble sheet: a press from the front sinks its dome below the sheet, one from
// behind lets a sunken bubble back out; `IsDone` remembers a completed morph until the sheet turns.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "toys/Kit/PressMorph.h"

namespace vindra {
class Material;
class MeshFilter;
class MeshRenderer;
}  // namespace vindra

namespace vindra::game57 {

class Bubble : public Component {
 public:
  // The pressed shape mirrors every vertex above this local z about the same plane.
  static constexpr float kFloor = 0.05f;

  bool IsInteractive = false;  // pressed, or morphing towards pressed
  bool IsDone = false;         // completed a morph since the sheet last turned
  MeshFilter* meshFilter = nullptr;

  void Start() override;
  void Update() override;

  // A press on this bubble; `callBack` (may be empty) runs once when the morph it starts completes.
  void OnEnter(std::function<void()> callBack);
  void OnSetupMa(std::shared_ptr<Material> ma);
  void OnReset() { IsDone = false; }
  const Material* SharedMaterial() const;

  void DescribeFields(FieldWriter& w) const override;

 private:
  MeshRenderer* _meshRenderer = nullptr;
  PressMorph _morph;
};

}  // namespace vindra::game57
