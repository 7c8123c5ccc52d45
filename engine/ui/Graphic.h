// The base of everything a canvas draws: a colour (and a material that tints it), and whether it
// catches the pointer.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/graphics/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

namespace vindra {

class Graphic : public Component {
 public:
  Color color = Colors::white;
  // False lets the pointer pass through to what lies below (labels on a 3D scene, decorations).
  bool raycastTarget = true;
  // Optional; its main colour tints the graphic as `color` does (one material per tile of a set
  // that is recoloured through it), and graphics with a shading of their own read more from it.
  std::shared_ptr<Material> material;

  // Appends the graphic's triangles, in screen pixels, for its rectangle at `frame`; colours are
  // the draw colour before CanvasGroup alpha, which the batcher applies.
  virtual void BuildMesh(UiMesh& out, const RectFrame& frame) const = 0;

  // A multiplier of the colour that a Selectable sets for its normal, pressed and disabled looks.
  void SetStateTint(const Color& tint) { _stateTint = tint; }
  const Color& StateTint() const { return _stateTint; }
  Color DrawColor() const { return material ? color * _stateTint * material->color : color * _stateTint; }

  // A graphic needs a rectangle; one is added when the object has none.
  void Awake() override;
  void DescribeFields(FieldWriter& w) const override;

 private:
  Color _stateTint = Colors::white;
};

}  // namespace vindra
