// What a widget hears from the EventSystem: one pointer's state, and the handler interfaces a
// component implements to receive pointer events.
//
// An event goes to the object under the pointer or, when none of its components handles that
// kind, to its nearest ancestor that does (so a label inside a button passes its press on).
// Enter and exit go to every object along the hierarchy that the pointer arrives in or leaves.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace vindra {

struct PointerEventData {
  int pointerId = 0;          // the finger; finger 0 also drives the primary pointer
  vec2 position{0};           // pixels from the bottom left
  vec2 delta{0};              // movement since the previous frame, pixels
  vec2 pressPosition{0};
  Ref<GameObject> pointerCurrentRaycast;  // the raycast target under the pointer, or null
  Ref<GameObject> pointerEnter;    // the object the pointer was last found over
  Ref<GameObject> pointerPress;    // the object that took the press (handles down or click), or null
  Ref<GameObject> rawPointerPress; // the object hit at the press
  Ref<GameObject> pointerDrag;     // the object that takes this pointer's drags, or null
  bool dragging = false;
  bool eligibleForClick = false;   // cleared once a drag takes over from the press
  bool useDragThreshold = true;    // a potential-drag handler may clear it to drag from the first move
};

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEventData& data) = 0;
};

class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEventData& data) = 0;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& data) = 0;
};

// A release over the object that took the press, with no drag in between.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& data) = 0;
};

// At the press, to the object that would take the drag.
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& data) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& data) = 0;
};

}  // namespace vindra
