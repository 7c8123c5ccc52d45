// Visits what the root canvases hold, in draw order (canvases by sortingOrder, then depth-first
// with later siblings on top), with what each graphic inherits from above: its rectangle on
// screen, the clip of the masks above it, CanvasGroup alpha and whether raycasts may reach it.
#pragma once

#include <functional>
#include <optional>

#include "engine/ui/Graphic.h"

namespace vindra {

struct GraphicVisit {
  const Graphic& graphic;
  const RectFrame& frame;
  const std::optional<Rect>& clip;  // screen pixels; none when no mask is above
  float alpha;                      // product of the enabled CanvasGroups on and above the object
  bool blocksRaycasts;              // no enabled CanvasGroup on or above turns raycasts off
};

// Every active, enabled graphic of the root canvases. Subtrees that a mask clips away entirely
// are skipped.
void ForEachGraphic(const std::function<void(const GraphicVisit&)>& visit);

// Runs the active layout groups of the root canvases, children before parents, so that sizes
// flow up and positions down.
void UpdateCanvasLayouts();

}  // namespace vindra
