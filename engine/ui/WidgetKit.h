// Short builders for the widgets every screen uses: placed rectangles, rounded panels, labels,
// buttons and icons, with the app's soft look.
#pragma once

#include <memory>
#include <string>

#include "engine/graphics/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace vindra {

// Where a widget goes in its parent: one anchor point (fractions of the parent), the pivot
// (fractions of itself), the offset from the anchor and the size, in canvas units.
struct Placement {
  vec2 anchor{0.5f};
  vec2 pivot{0.5f};
  vec2 position{0};
  vec2 size{100, 100};
};

RectTransform* Place(RectTransform& rect, const Placement& placement);
// Stretches over the parent, `inset` units in from each side.
RectTransform* Fill(RectTransform& rect, float inset = 0);

// A rounded, tinted panel (radius in canvas units; 0 gives a plain rectangle).
UiImage* MakePanel(const std::string& name, Transform& parent, const Placement& placement, const Color& color,
                   int radius = 24);
Text* MakeLabel(const std::string& name, Transform& parent, const Placement& placement, const std::string& text,
                float fontSize, const Color& color, TextAnchor alignment = TextAnchor::MiddleCenter, bool bold = false);
// A rounded button; its label or icon goes in as a child.
Button* MakeButton(const std::string& name, Transform& parent, const Placement& placement, const Color& color,
                   int radius = 24);
UiImage* MakeIconImage(const std::string& name, Transform& parent, const Placement& placement,
                       std::shared_ptr<Texture> icon, const Color& tint = Colors::white);
// A soft shadow under a panel of the same placement and radius.
UiImage* MakeShadow(Transform& parent, const Placement& placement, int radius, float opacity = 0.18f);

}  // namespace vindra
