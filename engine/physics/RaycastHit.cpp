// The object and transform of a hit, reached through its collider.
#include "engine/physics/RaycastHit.h"

#include "engine/physics/Collider.h"

namespace vindra {

GameObject* RaycastHit::gameObject() const { return collider ? &collider->gameObject() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }

}  // namespace vindra
