// Camera projection and screen conversions.
#include "engine/graphics/Camera.h"

#include "engine/core/Application.h"
#include "engine/core/Objects.h"

namespace vindra {

// Turns a camera's settings and pose into matrices and converts points between world, viewport and
// screen pixels. The pixel rectangle gives the aspect, the aspect shapes the projection, and
// projection times view is inverted to turn pixels back into rays. World-to-screen passes through
// viewport fractions, and viewport-to-world passes through screen pixels. Nothing is cached here,
// so a conversion reads the fields, transform and screen size as they stand.
Camera* Camera::Main() {
  Camera* first = nullptr;
  for (Camera* c : FindObjectsOfType<Camera>()) {
    if (!c->IsActiveAndEnabled()) continue;
    if (c->gameObject().CompareTag("MainCamera")) return c;
    // Only the first untagged camera is remembered; the loop goes on, since a tagged one later in
    // the list still wins.
    if (!first) first = c;
  }
  return first;
}

Rect Camera::PixelRect() const {
  float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
  return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::Aspect() const {
  Rect r = PixelRect();
  // A rectangle of zero height falls back to 1, which avoids a division by zero here.
  return r.height > 0 ? r.width / r.height : 1.0f;
}

mat4 Camera::ViewMatrix() const {
  // World to camera: the inverse of the camera's pose without scale.
  mat4 pose = glm::translate(mat4(1.0f), transform().Position()) * glm::mat4_cast(transform().Rotation());
  return glm::inverse(pose);
}

mat4 Camera::ProjectionMatrix() const {
  float aspect = Aspect();
  if (orthographic) {
    // A size of 5 at aspect 2 shows x from -10 to 10 and y from -5 to 5.
    float h = orthographicSize, w = orthographicSize * aspect;
    return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
  }
  return glm::perspectiveLH_NO(fieldOfView * Math::Deg2Rad, aspect, nearClipPlane, farClipPlane);
}

namespace {
vec3 Unproject(const mat4& inverseViewProjection, vec2 ndc, float ndcZ) {
  vec4 p = inverseViewProjection * vec4(ndc, ndcZ, 1.0f);
  return vec3(p) / p.w;
}
}  // namespace

Ray Camera::ScreenPointToRay(const vec3& screen) const {
  Rect r = PixelRect();
  // Pixels become -1..1 across the camera's own rectangle: with r.x = 0 and width 800, pixel 600
  // gives 0.5.
  vec2 ndc((screen.x - r.x) / r.width * 2.0f - 1.0f, (screen.y - r.y) / r.height * 2.0f - 1.0f);
  mat4 inv = glm::inverse(ProjectionMatrix() * ViewMatrix());
  // The _NO projections put the near plane at depth -1 and the far plane at 1, so these two points
  // span the view.
  vec3 nearPoint = Unproject(inv, ndc, -1.0f);
  vec3 farPoint = Unproject(inv, ndc, 1.0f);
  return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

vec3 Camera::WorldToViewportPoint(const vec3& world) const {
  vec4 view = ViewMatrix() * vec4(world, 1.0f);
  vec4 clip = ProjectionMatrix() * view;
  // In perspective, w is 0 for a point in the camera's own plane; the zero vector then reads as
  // the viewport's centre.
  vec3 ndc = std::fabs(clip.w) > 1e-12f ? vec3(clip) / clip.w : vec3(0);
  // z comes from view space, not from the projected depth, so it stays a distance in world units.
  return {(ndc.x + 1.0f) * 0.5f, (ndc.y + 1.0f) * 0.5f, view.z};
}

vec3 Camera::WorldToScreenPoint(const vec3& world) const {
  vec3 v = WorldToViewportPoint(world);
  Rect r = PixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

vec3 Camera::ViewportToWorldPoint(const vec3& viewport) const {
  Rect r = PixelRect();
  return ScreenToWorldPoint({r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z});
}

vec3 Camera::ScreenToWorldPoint(const vec3& screen) const {
  Ray ray = ScreenPointToRay(screen);
  vec3 forward = transform().Forward();
  // screen.z is the distance along the camera's forward; ortho rays start on the near plane.
  if (orthographic) return ray.origin + forward * (screen.z - nearClipPlane);
  // This is the cosine between ray and forward: at 0.5, a depth of 10 needs 20 units along the
  // ray.
  float along = glm::dot(ray.direction, forward);
  return transform().Position() + ray.direction * (along > 1e-6f ? screen.z / along : 0.0f);
}

void Camera::DescribeFields(FieldWriter& w) const {
  w("fieldOfView", fieldOfView);
  w("orthographic", orthographic);
  w("orthographicSize", orthographicSize);
  w("depth", depth);
  w("backgroundColor", backgroundColor);
  w("cullingMask", cullingMask);
}

}  // namespace vindra
