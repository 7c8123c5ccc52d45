// Image meshes per type.
#include "engine/ui/UiImage.h"

namespace vindra {

namespace {
const char* TypeLabel(UiImage::Type type) {
  switch (type) {
    case UiImage::Type::Simple: return "Simple";
    case UiImage::Type::Sliced: return "Sliced";
    case UiImage::Type::Filled: return "Filled";
  }
  return "";
}
}  // namespace

void UiImage::SetSprite(const UiSprite& uiSprite) {
  sprite = uiSprite.texture;
  border = uiSprite.border;
  solidSlices = uiSprite.solid;
  // HasSlices reads the sprite and border, so both must be assigned before this line. A null
  // texture gives Simple.
  type = HasSlices() ? Type::Sliced : Type::Simple;
}

Rect UiImage::AspectFitted(const Rect& rect) const {
  if (!preserveAspect || !sprite || sprite->Height() <= 0 || rect.height <= 0) return rect;
  const float spriteAspect = static_cast<float>(sprite->Width()) / sprite->Height();
  // The side that is relatively too long is shortened. A 200 x 100 sprite in a 100 x 100 rectangle
  // has aspect 2 against 1, so it becomes 100 x 50, and centring leaves 25 above and below.
  const vec2 size = rect.width / rect.height > spriteAspect ? vec2(rect.height * spriteAspect, rect.height)
                                                            : vec2(rect.width, rect.width / spriteAspect);
  const vec2 min = rect.center() - size * 0.5f;
  return {min.x, min.y, size.x, size.y};
}

bool UiImage::HasSlices() const {
  // One non-zero border side is enough. The size checks also keep the division by the texture size
  // in BuildShape away from zero.
  return sprite && sprite->Width() > 0 && sprite->Height() > 0 && glm::any(glm::greaterThan(border, vec4(0)));
}

void UiImage::BuildMesh(UiMesh& out, const RectFrame& frame) const { BuildShape(out, frame, DrawColor()); }

void UiImage::BuildShape(UiMesh& out, const RectFrame& frame, const Color& c) const {
  out.texture = sprite;
  const Rect rect = frame.ScreenRect();
  const FillSettings fill{fillMethod, fillOrigin, fillClockwise, fillAmount};
  // A Sliced image without a usable border falls through to the simple quad. The sliced paths take
  // the whole rectangle, so preserveAspect has no effect on them.
  if ((type == Type::Sliced || type == Type::Filled) && HasSlices()) {
    // Screen pixels per sprite pixel of border: at a scale of 2 a border of 25 covers 50 pixels,
    // or 25 with a multiplier of 2. The absolute value keeps borders positive on mirrored widgets,
    // and the floor avoids dividing by zero.
    const vec2 pixelsPerBorder = glm::abs(frame.scale) / std::max(pixelsPerUnitMultiplier, 1e-3f);
    const vec4 screenBorder = border * vec4(pixelsPerBorder, pixelsPerBorder);
    const vec2 textureSize(sprite->Width(), sprite->Height());
    // The same border as a fraction of the texture: 25 of 52 pixels is about 0.48.
    const vec4 uvBorder = border / vec4(textureSize, textureSize);
    if (type == Type::Sliced)
      AddSlicedQuads(out, rect, screenBorder, uvBorder, c, solidSlices);
    else
      AddFilledSlices(out, rect, screenBorder, uvBorder, fill, c, solidSlices);
  } else if (type == Type::Filled) {
    AddFilledShape(out, AspectFitted(rect), fill, c);
  } else {
    AddSimpleQuad(out, AspectFitted(rect), c);
  }
}

void UiImage::DescribeFields(FieldWriter& w) const {
  Graphic::DescribeFields(w);
  w.Show("sprite", sprite ? sprite->name : std::string());
  w.Show("type", TypeLabel(type));
  w("fillAmount", fillAmount);
}

}  // namespace vindra
