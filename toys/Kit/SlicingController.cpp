// The registered slicing controller.
#include "toys/Kit/SlicingController.h"

#include "engine/core/Log.h"

namespace vindra {

namespace {
// Registration stores an owner and a controller pointer together; lookups return the pointer only
// while the owner reference holds, and otherwise log an error.
Ref<Component> s_owner;
SlicingController* s_current = nullptr;
}  // namespace

SlicingController* SlicingController::Current() {
  if (s_owner) return s_current;
  Debug::LogError("SlicingController == null.");
  return nullptr;
}

void SlicingController::RegisterAsCurrent(Component& self) {
  s_owner = &self;
  s_current = this;
}

}  // namespace vindra
