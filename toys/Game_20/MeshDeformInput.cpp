// Touches to pressing forces on the blobs, and the squish loop that follows them.
#include "toys/Game_20/MeshDeformInput.h"

#include "engine/audio/AudioSource.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/EventSystem.h"
#include "toys/Game_20/DeformerMesh.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {

namespace {

bool OverWidget(int fingerId) {
  const EventSystem* events = EventSystem::Current();
  return events && events->IsPointerOverGameObject(fingerId);
}

}  // namespace

void MeshDeformInput::Start() {
  ToyShell::ShowBanner();
  if (_audio) ToyShell::MuteWhileSoundOff(*_audio);
}

void MeshDeformInput::ChangeTexture(std::shared_ptr<Texture> texture2D) {
  if (maSlime) maSlime->mainTexture = std::move(texture2D);
}

void MeshDeformInput::Update() {
  const Camera* camera = Camera::Main();
  if (camera && Input::GetMouseButton(0) && !OverWidget(0))
    for (int i = 0; i < Input::TouchCount(); ++i) HandleTouch(*camera, Input::GetTouch(i));
  if (_audio && Input::GetMouseButtonUp(0) && _audio->IsPlaying()) _audio->Pause();
}

// Touches are handled in list order, so a miss pauses the loop and a later press starts it again.
void MeshDeformInput::HandleTouch(const Camera& camera, const Touch& touch) {
  if (OverWidget(touch.fingerId)) return;
  RaycastHit hit;
  if (!Physics::Raycast(camera.ScreenPointToRay(vec3(touch.position, 0)), hit)) {
    if (_audio && _audio->IsPlaying()) _audio->Pause();
    return;
  }
  DeformerMesh* deformer = hit.collider->GetComponent<DeformerMesh>();
  if (!deformer) return;
  deformer->AddDeformingForce(hit.point + hit.normal * forceOffset, force);
  if (_audio && !_audio->IsPlaying()) _audio->Play();
}

void MeshDeformInput::DescribeFields(FieldWriter& w) const {
  w("force", force);
  w("forceOffset", forceOffset);
  w.Show("maSlime", maSlime ? maSlime->name : std::string());
  w("_audio", _audio);
}

}  // namespace vindra
