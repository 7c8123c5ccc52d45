// Safe-area conversion.
#include "engine/ui/SafeArea.h"

#include "engine/core/Application.h"
#include "engine/ui/Canvas.h"

namespace vindra {

// Converts the safe area from pixels into canvas-unit margins for the four edges, which a
// stretched panel then takes as its corner offsets.
SafeAreaInsets SafeAreaInCanvasUnits(const Canvas& canvas) {
  const Rect safe = Screen::SafeArea();
  const float scale = canvas.ScaleFactor();
  return {safe.x / scale, safe.y / scale, (Screen::Width() - safe.x - safe.width) / scale,
          (Screen::Height() - safe.y - safe.height) / scale};
}

void FitToSafeArea(RectTransform& panel, const SafeAreaInsets& insets) {
  panel.SetOffsetMin({insets.left, insets.bottom});
  // Offsets count right and up from the anchors, so the right and top margins are negated to move
  // inwards.
  panel.SetOffsetMax({-insets.right, -insets.top});
}

}  // namespace vindra
