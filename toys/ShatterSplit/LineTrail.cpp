// Placing the stroke's bar.
#include "toys/ShatterSplit/LineTrail.h"

#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"

namespace vindra {

void LineTrail::Update() {
  if (!camera || !bar) return;
  if (Input::GetMouseButtonDown(0)) _from = Input::MousePosition();
  const vec3 to = Input::MousePosition();
  // The press frame is left out because the stroke has only just begun; once the button is up the
  // bar hides again.
  const bool drawing = Input::GetMouseButton(0) && !Input::GetMouseButtonDown(0) && glm::distance(to, _from) > tapSlop;
  if (bar->ActiveSelf() != drawing) bar->SetActive(drawing);
  if (!drawing) return;
  const vec3 a = camera->ScreenToWorldPoint({_from.x, _from.y, depth});
  const vec3 b = camera->ScreenToWorldPoint({to.x, to.y, depth});
  Transform& placement = bar->transform();
  placement.SetPosition((a + b) * 0.5f);
  // Lying in the view plane: x along the line, z towards the camera's forward.
  const vec3 forward = camera->transform().Forward();
  // The stroke is longer than `tapSlop` here, so the two ends differ and there is a length to
  // divide by.
  const vec3 along = glm::normalize(b - a);
  // The cross product serves as the up direction: with forward (0, 0, 1) and along (1, 0, 0) it is
  // (0, 1, 0), which leaves x on the line.
  placement.SetRotation(Math::LookRotation(forward, glm::cross(forward, along)));
  placement.SetLocalScale({glm::distance(a, b), width, 1});
}

void LineTrail::DescribeFields(FieldWriter& w) const {
  w("camera", camera);
  w("bar", bar);
  w("depth", depth);
  w("width", width);
  w("tapSlop", tapSlop);
}

}  // namespace vindra
