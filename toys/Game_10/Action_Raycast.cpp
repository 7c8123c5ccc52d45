// The tap ray.
#include "toys/Game_10/Action_Raycast.h"

#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/EventSystem.h"

namespace vindra {

// Casts a ray from the main camera through the pointer and passes a hit to the callback. With the
// pointer over a widget or no main camera it returns early, and `_ray` and `_raycasthit` keep
// their previous values.
void Action_Raycast::Raycast_Check(const std::function<void(const RaycastHit&)>& actionCallback) {
  if (const EventSystem* events = EventSystem::Current(); events && events->IsPointerOverGameObject()) return;
  const Camera* camera = Camera::Main();
  if (!camera) return;
  _ray = camera->ScreenPointToRay(Input::MousePosition());
  // Emptied before the cast so that an earlier hit is not carried over.
  _raycasthit = {};
  if (Physics::Raycast(_ray, _raycasthit, m_Distance_Check, m_layerCheck) && actionCallback) actionCallback(_raycasthit);
}

void Action_Raycast::DescribeFields(FieldWriter& w) const {
  w("m_Distance_Check", m_Distance_Check);
  w("m_layerCheck", m_layerCheck.value);
  w.Show("_raycasthit", _raycasthit.collider);
  w.Show("_ray", std::vector<vec3>{_ray.origin, _ray.direction});
}

}  // namespace vindra
