// Turning a drawn line into split planes.
#include "toys/Kit/MouseSplit.h"

#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace vindra {

namespace {
// Every layer but 2, the layer kept out of ray casts by convention.
constexpr LayerMask kDefaultRaycastLayers(~(1u << 2));
}  // namespace

std::vector<vec3> MouseSplit::SamplePoints(const vec3& from, const vec3& to, int count) {
  std::vector<vec3> points;
  for (int i = 0; i < count; ++i) points.push_back(from + (to - from) * (static_cast<float>(i) / count));
  return points;
}

std::optional<Plane> MouseSplit::SplitPlane(const vec3& lineDirection, const vec3& rayDirection, const vec3& hit) {
  const vec3 normal = glm::cross(lineDirection, rayDirection);
  if (glm::dot(normal, normal) < 1e-12f) return std::nullopt;
  return Plane::FromNormalAndPoint(normal, hit);
}

void MouseSplit::Update() {
  // A release in the frame of the next press ends the earlier line, so it is split first.
  const bool again = Input::ReleasedAndPressedAgain(0);
  if (again) EndLine();
  if (Input::GetMouseButtonDown(0)) {
    start = Input::MousePosition();
    started = true;
  }
  if (Input::GetMouseButtonUp(0) && !again) EndLine();
}

void MouseSplit::EndLine() {
  if (!started) return;
  end = Input::ReleasePosition();
  SplitAlongLine();
  started = false;
}

void MouseSplit::SplitAlongLine() {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  const float depth = camera->nearClipPlane;
  const vec3 lineDirection = camera->ScreenToWorldPoint({end.x, end.y, depth}) -
                             camera->ScreenToWorldPoint({start.x, start.y, depth});
  // Every ray is cast before any split, so that no sample hits a piece that an earlier sample cut.
  std::vector<std::pair<Ref<GameObject>, Plane>> requests;
  for (const vec3& sample : SamplePoints(start, end, raycastCount)) {
    const Ray ray = camera->ScreenPointToRay(sample);
    RaycastHit hit;
    if (!Physics::Raycast(ray, hit, Physics::kInfinity, kDefaultRaycastLayers)) continue;
    if (const std::optional<Plane> plane = SplitPlane(lineDirection, ray.direction, hit.point))
      requests.emplace_back(&hit.collider->gameObject(), *plane);
  }
  for (const auto& [target, plane] : requests) {
    if (!target) continue;
    if (SplitScheduler* queue = scheduler.Get())
      queue->Queue(*target, {plane});
    else
      target->SendMessage("Split", std::vector<Plane>{plane});
  }
}

void MouseSplit::DescribeFields(FieldWriter& w) const {
  w("scheduler", scheduler);
  w("raycastCount", raycastCount);
  w("started", started);
  w("start", start);
  w("end", end);
}

}  // namespace vindra
