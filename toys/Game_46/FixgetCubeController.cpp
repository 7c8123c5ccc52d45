// Telling a press on a control from a drag of the cube, every frame.
#include "toys/Game_46/FixgetCubeController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/ui/EventSystem.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {

namespace {
bool PointerOverWidget() {
  const EventSystem* events = EventSystem::Current();
  return events && events->IsPointerOverGameObject();
}
}  // namespace

void FixgetCubeController::Start() { ToyShell::ShowBanner(); }

void FixgetCubeController::Update() {
  // A drag lasts only while the pointer stays held from its press: a tap pressed and released in
  // one frame, or a new press, leaves no drag behind to swallow the next press.
  if (isRotate && (!Input::GetMouseButton(0) || Input::GetMouseButtonDown(0))) isRotate = false;
  if (isRotate && !isCheck) {
    if (useRotate) DragCube();
    return;
  }
  if (!isRotate && !isCheck) PressTest();
  if (Input::GetMouseButtonUp(0) && isCheck) {
    isCheck = false;
    GameObject* released = nowAction.Get();
    nowAction = nullptr;
    if (released) released->SendMessage("DeAction");
  }
}

void FixgetCubeController::PressTest() {
  if (!Input::GetMouseButtonDown(0) || PointerOverWidget() || !mainCamera) return;
  posStart = Input::MousePosition();
  RaycastHit hit;
  if (Physics::Raycast(mainCamera->ScreenPointToRay(posStart), hit, rangeCheck, layerCheck) &&
      hit.gameObject()->CompareTag("Item")) {
    isCheck = true;
    nowAction = hit.gameObject();
    nowAction->SendMessage("Action");
  } else if (useRotate) {
    isRotate = true;
  }
}

// Finger up turns the cube's front up about the world x axis, finger right turns it right about
// the world y axis. Frames over a widget wait: their motion counts once the pointer is off it.
void FixgetCubeController::DragCube() {
  if (Input::GetMouseButtonUp(0)) isRotate = false;
  if (!Input::GetMouseButton(0) || PointerOverWidget() || !fixgetTrans) return;
  const vec3 pointer = Input::MousePosition();
  const vec3 d = pointer - posStart;
  posStart = pointer;
  fixgetTrans->transform().Rotate({d.y * speedRotate, 0, 0}, Space::World);
  fixgetTrans->transform().Rotate({0, -(d.x * speedRotate), 0}, Space::World);
}

void FixgetCubeController::ChangeTexture2D(std::shared_ptr<Texture> texture2D) {
  if (_mainMaterials) _mainMaterials->mainTexture = std::move(texture2D);
}

void FixgetCubeController::DescribeFields(FieldWriter& w) const {
  w("speedRotate", speedRotate);
  w("rangeCheck", rangeCheck);
  w("layerCheck", layerCheck.value);
  w("mainCamera", mainCamera);
  w("fixgetTrans", fixgetTrans);
  w("audioSource", audioSource);
  w("useRotate", useRotate);
  w("_mainMaterials", _mainMaterials);
  w.State("isRotate", isRotate);
  w.State("posStart", posStart);
  w.State("isCheck", isCheck);
  w.State("nowAction", nowAction);
}

}  // namespace vindra
