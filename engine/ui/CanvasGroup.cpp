// Group fields and the interaction rule.
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace vindra {

// Lists a group's settings for a field writer and answers whether the groups around an object let
// it react.
void CanvasGroup::DescribeFields(FieldWriter& w) const {
  w("alpha", alpha);
  w("interactable", interactable);
  w("blocksRaycasts", blocksRaycasts);
}

bool GroupsAllowInteraction(const GameObject& object) {
  // The walk includes the object itself, and one enabled group with interactable off refuses,
  // whatever the others say.
  for (const Transform* t = &object.transform(); t; t = t->Parent())
    for (const auto& component : t->gameObject().Components())
      if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
          group && group->Enabled() && !group->interactable)
        return false;
  return true;
}

}  // namespace vindra
