// Finger painting through ray hits.
#include "toys/Kit/FingerBrush.h"

#include <algorithm>

#include "engine/graphics/Camera.h"
#include "engine/graphics/PaintableTexture.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace vindra {

namespace {
constexpr int kMouse = -1;  // the pointer of a mouse, when no finger is down
}  // namespace

void FingerBrush::Update() {
  std::vector<Contact> next;
  if (camera) {
    if (Input::TouchCount() > 0) {
      for (int i = 0; i < Input::TouchCount(); ++i) {
        const Touch touch = Input::GetTouch(i);
        const bool lifting = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        Paint(touch.fingerId, touch.position, lifting, next);
      }
    } else if (Input::GetMouseButtonDown(0) || Input::GetMouseButton(0) || Input::GetMouseButtonUp(0)) {
      Paint(kMouse, vec2(Input::MousePosition()), Input::GetMouseButtonUp(0), next);
    }
  }
  _contacts = std::move(next);
}

// Strokes from where the finger touched the same texture last frame, else stamps where it is.
void FingerBrush::Paint(int fingerId, vec2 screen, bool lifting, std::vector<Contact>& next) {
  RaycastHit hit;
  if (!Physics::Raycast(camera->ScreenPointToRay({screen, 0}), hit, rangeCheck, layerCheck)) return;
  auto* texture = hit.gameObject()->GetComponent<PaintableTexture>();
  if (!texture) return;
  const auto last = std::find_if(_contacts.begin(), _contacts.end(), [&](const Contact& c) {
    return c.fingerId == fingerId && c.texture == texture;
  });
  if (last != _contacts.end())
    texture->Stroke(last->uv, hit.textureCoord, brush);
  else
    texture->Stamp(hit.textureCoord, brush);
  if (!lifting) next.push_back({fingerId, texture, hit.textureCoord});
}

void FingerBrush::DescribeFields(FieldWriter& w) const {
  w("camera", camera);
  w("brushRadius", brush.radius);
  w("brushOpacity", brush.opacity);
  w("brushSoftness", brush.softness);
  w("brushSpacing", brush.spacing);
  w("brushMode", brush.mode);
  w("rangeCheck", rangeCheck);
  w("layerCheck", layerCheck.value);
  w.Show("fingersPainting", _contacts.size());
}

}  // namespace vindra
