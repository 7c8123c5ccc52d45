// Turns the touch list into widget events, once a frame before Start and Update, so a toy's
// Update already knows whether a finger is over a widget. One per engine; the app adds it.
//
// Each finger is hit-tested against the raycast targets of the root canvases (active, enabled
// graphics with raycastTarget, inside their masks, under CanvasGroups that block raycasts); the
// top-most in draw order wins. Presses, releases, clicks, drags and enter/exit then go to the
// handler interfaces of PointerEvents.h.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/PointerEvents.h"

namespace vindra {

struct Touch;

class EventSystem : public EngineSystem {
 public:
  // How far a finger moves from its press, in pixels, before a drag begins and a click is off.
  float pixelDragThreshold = 10;

  // The engine's event system, or null when the app added none.
  static EventSystem* Current();

  // Whether finger 0 (the primary pointer) is over a raycast target. True on every frame the
  // finger is in the touch list, its release frame included.
  bool IsPointerOverGameObject() const { return IsPointerOverGameObject(0); }
  bool IsPointerOverGameObject(int fingerId) const;
  // The object of the top-most raycast target at a screen point, or null.
  GameObject* Raycast(vec2 screenPosition) const;

  void EarlyFrame() override;

 private:
  struct RaycastTarget {
    Ref<GameObject> object;
    Rect rect;
    std::optional<Rect> clip;
  };
  struct FingerState {
    PointerEventData data;
    bool released = false;  // kept for the rest of its release frame
  };

  static std::vector<RaycastTarget> CollectTargets();
  static GameObject* HitIn(const std::vector<RaycastTarget>& targets, vec2 position);
  void ProcessTouch(const Touch& touch);
  void Press(PointerEventData& data);
  void Drag(PointerEventData& data);
  void Release(PointerEventData& data, bool cancelled);
  static void MoveHover(PointerEventData& data, GameObject* target);

  std::vector<RaycastTarget> _targets;  // this frame's, in draw order
  std::map<int, FingerState> _fingers;
};

}  // namespace vindra
