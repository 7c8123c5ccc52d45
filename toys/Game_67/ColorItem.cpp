// Drag to reorder with a placeholder.
#include "toys/Game_67/ColorItem.h"

#include "engine/core/Objects.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenPlacement.h"
#include "toys/Game_67/ColorController.h"

namespace vindra {

// Carries a tile through one drag: OnBeginDrag swaps it for a gap in the row and floats it under
// the root, OnDrag slides the gap along, and OnEndDrag puts the tile in the gap's slot and has
// ColorController check the order. A live placeHolder marks a drag in progress, and Start must run
// first because the drag works through thisTrans.
void ColorItem::Start() {
  thisTrans = &transform();
  if (!parentPlace) parentPlace = transform().Parent();
  mainCamera = Camera::Main();
}

void ColorItem::OnReset(const Color& color) {
  if (_imageColor) _imageColor->color = color;
}

void ColorItem::Lift(float scale) {
  Tweens::Kill(thisTrans);
  Tweens::DOScale(*thisTrans, scale, kLiftSeconds);
}

void ColorItem::OnBeginDrag(const PointerEventData&) {
  // A second drag start while the gap lives would leave an extra one in the row.
  if (!parentPlace || placeHolder) return;
  RectTransform* tile = GetComponent<RectTransform>();
  RectTransform* gap = CreateRect("PlaceHolder", *parentPlace);
  gap->transform().SetLocalScale(vec3(1));
  gap->sizeDelta = tile->Size();  // the gap is as wide as the tile it keeps
  placeHolder = &gap->gameObject();
  // Read before the tile leaves the row, since its index under the root says nothing about its
  // slot.
  const int slot = thisTrans->GetSiblingIndex();
  ReparentKeepingScreenRect(*tile, thisTrans->Root());
  gap->transform().SetSiblingIndex(slot);
  Lift(kLiftScale);
}

// The row's canvas is drawn over the screen, so the point the camera maps the finger to on the
// canvas's plane is the finger's own pixel.
void ColorItem::OnDrag(const PointerEventData& data) {
  if (!placeHolder) return;
  SetScreenPivot(*GetComponent<RectTransform>(), data.position);
  FollowWithPlaceholder();
}

void ColorItem::FollowWithPlaceholder() {
  const float x = ScreenPivot(*GetComponent<RectTransform>()).x;
  Transform& gap = placeHolder->transform();
  for (Transform* child : parentPlace->Children()) {
    const auto* rect = child->gameObject().GetComponent<RectTransform>();
    // The gap is a child too: when it is the first one to the right, it keeps its place.
    if (rect && ScreenPivot(*rect).x > x) {
      gap.SetSiblingIndex(child->GetSiblingIndex());
      return;
    }
  }
  gap.SetAsLastSibling();
}

void ColorItem::OnEndDrag(const PointerEventData&) {
  if (!parentPlace) return;
  ReparentKeepingScreenRect(*GetComponent<RectTransform>(), parentPlace);
  Lift(1);
  GameObject* gap = placeHolder.Get();
  if (!gap) return;
  thisTrans->SetSiblingIndex(gap->transform().GetSiblingIndex());
  // The gap has to leave the row before the check: with the tile dropped at index 3 it sits at 4,
  // and the tiles after it would stand one too high to pass as in order.
  gap->transform().SetParent(nullptr);
  Destroy(gap);
  placeHolder = nullptr;
  if (ColorController* row = ColorController::Instance()) row->CheckComplete();
}

void ColorItem::DescribeFields(FieldWriter& w) const {
  w.Show("parentPlace", parentPlace ? &parentPlace->gameObject() : nullptr);
  w.State("placeHolder", placeHolder);
  w.Show("thisTrans", thisTrans ? &thisTrans->gameObject() : nullptr);
  w.State("mainCamera", mainCamera);
  w("_imageColor", _imageColor);
  if (_imageColor) w.Show("_imageColor.color", _imageColor->color);
}

}  // namespace vindra
