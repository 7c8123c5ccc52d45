// Copies of live scene objects, for components that replace an object by copies of itself (the
// pieces of a shatter or a slice).
//
// A copy gets the source's name, tag, layer, local placement, children and every component that
// can be copied (Component::AddCopyTo), each with the fields its DescribeFields lists as copied.
// References into the copied hierarchy point at the copy's own objects and components; others stay.
// A component that cannot be copied is left out, with one error line per type.
#pragma once

#include "engine/core/GameObject.h"

namespace vindra::ObjectCopy {

// A copy of `source` under `parent` (the top level when null) with the source's local placement.
// Its components wake when the outermost construction scope closes: open one around the call to
// configure the copy first.
GameObject* Instantiate(const GameObject& source, Transform* parent);

}  // namespace vindra::ObjectCopy
