// Widget builders.
#include "engine/ui/WidgetKit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiSprites.h"

namespace vindra {

RectTransform* Place(RectTransform& rect, const Placement& p) {
  // With both anchors on one point the rectangle does not stretch with its parent, so sizeDelta
  // below is the size itself.
  rect.anchorMin = rect.anchorMax = p.anchor;
  rect.pivot = p.pivot;
  rect.anchoredPosition = p.position;
  rect.sizeDelta = p.size;
  return &rect;
}

RectTransform* Fill(RectTransform& rect, float inset) {
  rect.StretchToParent();
  rect.SetOffsetMin(vec2(inset));
  // The upper offset is negative because it runs inwards from the parent's top right corner: an
  // inset of 10 in a 200 x 100 parent leaves 180 x 80.
  rect.SetOffsetMax(vec2(-inset));
  return &rect;
}

UiImage* MakePanel(const std::string& name, Transform& parent, const Placement& placement, const Color& color,
                   int radius) {
  auto* image = CreateWidget<UiImage>(name, parent);
  Place(*image->GetComponent<RectTransform>(), placement);
  // A radius of 0 leaves the sprite null, which draws as a plain rectangle. Otherwise SetSprite
  // also turns on slicing, so the corners keep their size.
  if (radius > 0) image->SetSprite(UiSprites::RoundedRect(radius));
  image->color = color;
  return image;
}

Text* MakeLabel(const std::string& name, Transform& parent, const Placement& placement, const std::string& text,
                float fontSize, const Color& color, TextAnchor alignment, bool bold) {
  auto* label = CreateWidget<Text>(name, parent);
  Place(*label->GetComponent<RectTransform>(), placement);
  label->text = text;
  label->fontSize = fontSize;
  label->color = color;
  label->alignment = alignment;
  label->bold = bold;
  // The label takes no pointer hits, so a click on a button's caption reaches the button. Wrapping
  // stays on, and long text breaks at the placement's width.
  label->raycastTarget = false;
  return label;
}

Button* MakeButton(const std::string& name, Transform& parent, const Placement& placement, const Color& color,
                   int radius) {
  UiImage* face = MakePanel(name, parent, placement, color, radius);
  // The button joins the panel's own object, whose image keeps its default raycastTarget, unlike
  // labels and icons.
  return face->gameObject().AddComponent<Button>();
}

UiImage* MakeIconImage(const std::string& name, Transform& parent, const Placement& placement,
                       std::shared_ptr<Texture> icon, const Color& tint) {
  auto* image = CreateWidget<UiImage>(name, parent);
  Place(*image->GetComponent<RectTransform>(), placement);
  image->sprite = std::move(icon);
  image->color = tint;
  // The placement's size is thus a limit: a wide icon is drawn lower than the box and centred in
  // it.
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

UiImage* MakeShadow(Transform& parent, const Placement& placement, int radius, float opacity) {
  constexpr int kBlur = 18;
  // The panel's rectangle grown by the blur on every side, whatever its pivot, and dropped a little.
  Placement grown = placement;
  // The sprite fades over kBlur pixels inside its own edges, so this growth of 36 makes its opaque
  // part as large as the panel.
  grown.size += vec2(2 * kBlur);
  // Growth spreads out from the pivot, so the position makes up for it. A centred pivot needs no
  // shift; pivot (0, 0) moves by (-18, -18), which leaves 18 extra on each side. The -6 is the
  // drop.
  grown.position += static_cast<float>(kBlur) * (2.0f * placement.pivot - vec2(1)) + vec2(0, -6);
  auto* shadow = CreateWidget<UiImage>("Shadow", parent);
  Place(*shadow->GetComponent<RectTransform>(), grown);
  shadow->SetSprite(UiSprites::SoftShadow(radius, kBlur));
  shadow->color = Color(0.16f, 0.18f, 0.3f, opacity);
  shadow->raycastTarget = false;
  return shadow;
}

}  // namespace vindra
