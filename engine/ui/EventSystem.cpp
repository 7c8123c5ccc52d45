// Per-finger press, drag, release and hover, as widgets expect them.
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/EventDispatch.h"

namespace vindra {

namespace {

// `object` and its ancestors up to, not including, `stop`.
std::vector<Ref<GameObject>> ChainBelow(GameObject* object, const GameObject* stop) {
  // Ordered from the object upwards; a null `stop` takes the chain to the root. Refs let
  // MoveHover's handlers destroy objects that are still waiting in the chain.
  std::vector<Ref<GameObject>> chain;
  for (Transform* t = object ? &object->transform() : nullptr; t && &t->gameObject() != stop; t = t->Parent())
    chain.emplace_back(&t->gameObject());
  return chain;
}

// The deepest object that is `a` or an ancestor of it and also `b` or an ancestor of it.
const GameObject* CommonAncestor(GameObject* a, GameObject* b) {
  // With one side missing nothing is shared, so MoveHover then enters or leaves the whole chain up
  // to the root.
  if (!a || !b) return nullptr;
  for (Transform* t = &a->transform(); t; t = t->Parent())
    if (b->transform().IsChildOf(*t)) return &t->gameObject();
  return nullptr;
}

}  // namespace

EventSystem* EventSystem::Current() { return Engine::FindSystem<EventSystem>(); }

bool EventSystem::IsPointerOverGameObject(int fingerId) const {
  const auto it = _fingers.find(fingerId);
  // Release leaves pointerCurrentRaycast set, and the entry stays until the next EarlyFrame, so
  // this still answers on the release frame.
  return it != _fingers.end() && it->second.data.pointerCurrentRaycast;
}

// Collects the targets anew instead of reading _targets, so it sees changes made since EarlyFrame
// but walks every root canvas on each call.
GameObject* EventSystem::Raycast(vec2 screenPosition) const { return HitIn(CollectTargets(), screenPosition); }

std::vector<EventSystem::RaycastTarget> EventSystem::CollectTargets() {
  std::vector<RaycastTarget> targets;
  ForEachGraphic([&](const GraphicVisit& visit) {
    const Rect rect = visit.frame.ScreenRect();
    // A zero-area rectangle (a dialog scaled to nothing) covers no pixel.
    if (visit.graphic.raycastTarget && visit.blocksRaycasts && rect.width > 0 && rect.height > 0)
      targets.push_back({&visit.graphic.gameObject(), rect, visit.clip});
  });
  return targets;
}

GameObject* EventSystem::HitIn(const std::vector<RaycastTarget>& targets, vec2 position) {
  // Targets are in draw order, so going backwards meets the top-most first. Activity is checked
  // again because a handler run for an earlier finger may have destroyed or deactivated an object
  // since the list was made.
  for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
    GameObject* object = it->object.Get();
    if (object && object->ActiveInHierarchy() && it->rect.Contains(position) && (!it->clip || it->clip->Contains(position)))
      return object;
  }
  return nullptr;
}

void EventSystem::EarlyFrame() {
  std::erase_if(_fingers, [](const auto& entry) { return entry.second.released; });
  // Layout comes before collection because the targets hold copies of the rectangles, and every
  // touch of this frame is tested against those copies.
  UpdateCanvasLayouts();
  _targets = CollectTargets();
  const std::vector<Touch> touches = Engine::Get().input.Touches();
  for (const Touch& touch : touches) ProcessTouch(touch);
  for (auto& [id, finger] : _fingers) {
    const bool listed = std::any_of(touches.begin(), touches.end(), [id = id](const Touch& t) { return t.fingerId == id; });
    // A finger that left the list without Ended or Canceled is released as cancelled, so its
    // widget gets the pointer up but no click.
    if (!listed && !finger.released) {
      Release(finger.data, true);
      finger.released = true;
    }
  }
}

void EventSystem::ProcessTouch(const Touch& touch) {
  auto [it, fresh] = _fingers.try_emplace(touch.fingerId);
  FingerState& finger = it->second;
  // The old press is closed as cancelled before the state is reset; otherwise its widget would
  // never get its pointer up, drag end or exit.
  if (!fresh && touch.phase == TouchPhase::Began) {  // the finger id went down again
    Release(finger.data, true);
    finger = {};
    fresh = true;
  }
  PointerEventData& data = finger.data;
  data.pointerId = touch.fingerId;
  data.delta = fresh ? vec2(0) : touch.deltaPosition;
  data.position = touch.position;
  GameObject* hit = HitIn(_targets, touch.position);
  data.pointerCurrentRaycast = hit;
  // Hover moves before the press or drag, so a widget gets its enter before its pointer down.
  MoveHover(data, hit);
  if (fresh)
    Press(data);
  else
    Drag(data);
  // Not an else branch of the press: a touch first seen as Ended goes through Press and Release in
  // one call, so a quick tap can still click.
  if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
    Release(data, touch.phase == TouchPhase::Canceled);
    finger.released = true;
  }
}

void EventSystem::Press(PointerEventData& data) {
  GameObject* hit = data.pointerCurrentRaycast.Get();
  data.pressPosition = data.position;
  data.eligibleForClick = true;
  data.useDragThreshold = true;
  data.dragging = false;
  data.rawPointerPress = hit;
  GameObject* press = HandlerObject<IPointerDownHandler>(hit);
  Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
  // Without a down handler the nearest click handler counts as pressed, so a widget that handles
  // only clicks can still match in Release.
  data.pointerPress = press ? press : HandlerObject<IPointerClickHandler>(hit);
  data.pointerDrag = HandlerObject<IDragHandler>(hit);
  Execute<IInitializePotentialDragHandler>(data.pointerDrag.Get(),
                                           [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::Drag(PointerEventData& data) {
  GameObject* drag = data.pointerDrag.Get();
  if (!drag || data.delta == vec2(0)) return;
  if (!data.dragging) {
    // With the default threshold of 10, a press at (100, 100) starts dragging at (106, 108), which
    // is exactly 10 away, but not yet at (106, 107).
    if (data.useDragThreshold && glm::distance(data.position, data.pressPosition) < pixelDragThreshold) return;
    Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    data.dragging = true;
    // The drag takes over: the press ends without a click.
    if (data.pointerPress.Get() != drag) {
      Execute<IPointerUpHandler>(data.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
      data.eligibleForClick = false;
      data.pointerPress = nullptr;
      data.rawPointerPress = nullptr;
    }
  }
  // Read again instead of using `drag`, since the handlers above may have destroyed the object.
  Execute<IDragHandler>(data.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(PointerEventData& data, bool cancelled) {
  GameObject* press = data.pointerPress.Get();
  Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  // The object now under the finger must resolve to the pressed one: pressing a button and lifting
  // over its child label still clicks, unless the label handles clicks itself.
  const bool clicks = !cancelled && press && data.eligibleForClick &&
                      HandlerObject<IPointerClickHandler>(data.pointerCurrentRaycast.Get()) == press;
  if (clicks) Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  if (data.dragging) Execute<IEndDragHandler>(data.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
  // Cleared only after the handlers, which are given the data with its press and drag objects
  // still set.
  data.pointerPress = nullptr;
  data.rawPointerPress = nullptr;
  data.pointerDrag = nullptr;
  data.dragging = false;
  data.eligibleForClick = false;
  MoveHover(data, nullptr);
}

void EventSystem::MoveHover(PointerEventData& data, GameObject* target) {
  GameObject* previous = data.pointerEnter.Get();
  if (previous == target) return;
  // Ancestors shared by both objects get neither event: moving between two buttons of one panel
  // exits the first and enters the second, while the panel stays hovered.
  const GameObject* common = CommonAncestor(previous, target);
  const std::vector<Ref<GameObject>> leaving = ChainBelow(previous, common);
  const std::vector<Ref<GameObject>> entering = ChainBelow(target, common);
  // Updated before the events go out, so handlers already see the new object here; every exit then
  // precedes the first enter.
  data.pointerEnter = target;
  for (const Ref<GameObject>& object : leaving)
    Execute<IPointerExitHandler>(object.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
  for (const Ref<GameObject>& object : entering)
    Execute<IPointerEnterHandler>(object.Get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

}  // namespace vindra
