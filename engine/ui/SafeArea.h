// The screen's safe area (clear of notches and system bars) in canvas units, for panels that
// must stay inside it.
#pragma once

namespace vindra {

class Canvas;
class RectTransform;

// Widths of the unsafe bands along each edge of the screen, canvas units.
struct SafeAreaInsets {
  float left = 0, bottom = 0, right = 0, top = 0;
};

SafeAreaInsets SafeAreaInCanvasUnits(const Canvas& canvas);

// Sets a full-screen panel's offsets so its edges sit on the safe area's; the panel should be
// stretched over the canvas (anchors 0..1).
void FitToSafeArea(RectTransform& panel, const SafeAreaInsets& insets);

}  // namespace vindra
