// One cell of a pop shape: the whole dome mirrors through its floor when pressed from the front,
// and a press from behind lets a sunken cell back out, each with a click, a haptic tick and a
// short morph; `isDone` remembers a completed morph until the shape next turns over.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "toys/Kit/PressMorph.h"

namespace vindra {

class FidgetPopController;
class MeshFilter;
class MeshRenderer;

class PopCon : public Component {
 public:
  bool IsInteractive = false;  // pressed, or morphing towards pressed
  float numberMin = -0.9f;     // the pressed shape mirrors the whole mesh about this local z
  bool isDone = false;         // completed a morph since the shape last turned over
  MeshFilter* meshFilter = nullptr;

  void Start() override;
  void Update() override;

  // A press on this cell; `callBack` (may be empty) runs once when the morph it starts completes.
  void OnEnter(std::function<void()> callBack);
  void OnChange(const Color& color);
  void OnReset() { isDone = false; }
  bool IsChanging() const { return _morph.isChange; }

  void DescribeFields(FieldWriter& w) const override;

 private:
  MeshRenderer* _meshRenderer = nullptr;
  PressMorph _morph;
};

}  // namespace vindra
