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
  bool pressing = false, missed = false;
  const Camera* camera = Camera::Main();
  if (camera && Input::GetMouseButton(0) && !OverWidget(0))
    for (int i = 0; i < Input::TouchCount(); ++i) {
      const Contact contact = HandleTouch(*camera, Input::GetTouch(i));
      pressing |= contact == Contact::Blob;
      missed |= contact == Contact::Nothing;
    }
  FollowTouches(pressing, missed || Input::GetMouseButtonUp(0));
}

MeshDeformInput::Contact MeshDeformInput::HandleTouch(const Camera& camera, const Touch& touch) {
  if (OverWidget(touch.fingerId)) return Contact::Ignored;
  RaycastHit hit;
  if (!Physics::Raycast(camera.ScreenPointToRay(vec3(touch.position, 0)), hit)) return Contact::Nothing;
  DeformerMesh* deformer = hit.collider->GetComponent<DeformerMesh>();
  if (!deformer) return Contact::Other;
  deformer->AddDeformingForce(hit.point + hit.normal * forceOffset, force);
  return Contact::Blob;
}

// Decided once a frame, whatever the order of the touches: the loop plays while some finger
// presses a blob and pauses when none does and one slipped off everything or the finger lifted;
// a finger on the mat leaves it as it is. A playing loop never starts over, and a paused one
// goes on from where it stopped.
void MeshDeformInput::FollowTouches(bool pressing, bool stop) {
  if (!_audio) return;
  if (pressing) {
    if (_audio->IsPaused())
      _audio->UnPause();
    else if (!_audio->IsPlaying())
      _audio->Play();
  } else if (stop && _audio->IsPlaying()) {
    _audio->Pause();
  }
}

void MeshDeformInput::DescribeFields(FieldWriter& w) const {
  w("force", force);
  w("forceOffset", forceOffset);
  w.Show("maSlime", maSlime ? maSlime->name : std::string());
  w("_audio", _audio);
}

}  // namespace vindra
