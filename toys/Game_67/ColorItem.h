// A colour tile that the finger drags along its row: lifted out onto the canvas while it floats
// under the finger, with an empty placeholder keeping its slot in the row, and dropped into the
// placeholder's slot.
#pragma once

#include <memory>

#include "engine/ui/PointerEvents.h"

namespace vindra {

class Camera;
class Material;

class ColorItem : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  static constexpr float kLiftScale = 1.08f;
  static constexpr float kLiftSeconds = 0.12f;

  Transform* parentPlace = nullptr;  // the row; its parent at start when empty
  std::shared_ptr<Material> _imageColor;  // this tile's own material; its main colour is its shade

  void Start() override;
  void OnReset(const Color& color);

  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;

  void DescribeFields(FieldWriter& w) const override;

 private:
  // The placeholder to the slot of the first child of the row to the right of the tile, or last.
  void FollowWithPlaceholder();
  // Grows a little while held, and settles back when dropped.
  void Lift(float scale);

  Ref<GameObject> placeHolder;
  Transform* thisTrans = nullptr;
  Camera* mainCamera = nullptr;
};

}  // namespace vindra
