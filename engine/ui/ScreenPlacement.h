// Where a widget shows on screen and moves that keep it there. A widget's screen point is its
// pivot in pixels: on the screen-space canvases the world position of a widget.
#pragma once

#include "engine/ui/RectTransform.h"

namespace vindra {

vec2 ScreenPivot(const RectTransform& rect);
// Moves the widget, through its anchored position, so that its pivot lands on `screen`.
void SetScreenPivot(RectTransform& rect, vec2 screen);
// Re-parents the widget and keeps where and how large it shows: a tile lifted out of its row
// onto the canvas stays under the finger, and put back it stays where it was dropped until the
// row lays it out.
void ReparentKeepingScreenRect(RectTransform& rect, Transform* parent);

}  // namespace vindra
