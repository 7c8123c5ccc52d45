// Spawning, taps and the fish pool.
#include "toys/Game_59/AquariumController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "toys/Game_59/Fish.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {

// Sends out a fish every second and answers taps. A coroutine picks an edge, reuses a parked fish
// or builds one from a random template, and lets OnSetup aim it; a fish that reaches an exit comes
// back through AddPooling, which makes it available to later spawns.
void AquariumController::Start() {
  ToyShell::ShowBanner();
  StartCoroutine(SpawnForever());
}

// Runs for as long as the controller does: the engine stops it with its owner.
Routine AquariumController::SpawnForever() {
  while (true) {
    SpawnOne();
    co_await WaitForSeconds{kSpawnSeconds};
  }
}

void AquariumController::SpawnOne() {
  // The upper bound is left out, so this draws 0 or 1. A missing anchor only skips this turn; the
  // loop carries on.
  Transform* anchor = Random::Range(0, 2) == 0 ? posRight : posLeft;
  if (!anchor) return;
  const vec3 at{anchor->Position().x, Random::Range(-kSpawnHeight, kSpawnHeight), anchor->Position().z};
  GameObject* fish = poollingFish.TakeFirst();
  if (fish) {
    // Moved before it is woken, since it was parked at an exit and would otherwise wake up there.
    fish->transform().SetPosition(at);
    fish->SetActive(true);
  } else if (!fishTemplates.empty()) {
    fish = Resources::Instantiate(fishTemplates[static_cast<size_t>(Random::Range(0, static_cast<int>(fishTemplates.size())))]);
    if (!fish) return;
    fish->transform().SetPosition(at);
    fish->transform().SetRotation(quat(1, 0, 0, 0));
  } else {
    return;
  }
  // Reused and new fish both pass through here, which clears the last crossing's speed and tap.
  // The sign of x tells the fish which way to head.
  if (Fish* swimmer = fish->GetComponent<Fish>()) swimmer->OnSetup(anchor->Position().x);
}

void AquariumController::Update() {
  if (Input::GetMouseButtonDown(0)) Tap(Input::MousePosition());
}

void AquariumController::Tap(const vec3& pointer) {
  if (!mainCamera) return;
  RaycastHit hit;
  if (!Physics::Raycast(mainCamera->ScreenPointToRay(pointer), hit, _rangeCheck, _layerCheck)) return;
  Fish* fish = hit.collider->gameObject().GetComponentInParent<Fish>();
  if (!fish) return;
  // A second tap in the same crossing changes nothing in the fish, but the sound and haptic still
  // follow.
  fish->OnInteractive();
  if (!audioClip.empty() && ToyShell::SoundOn())
    ToyShell::PlayOneShot(audioSource, audioClip[static_cast<size_t>(Random::Range(0, static_cast<int>(audioClip.size())))]);
  ToyShell::Haptic();
}

void AquariumController::AddPooling(GameObject& objAdd) {
  objAdd.SetActive(false);
  poollingFish.Park(objAdd);
}

void AquariumController::DescribeFields(FieldWriter& w) const {
  w("_rangeCheck", _rangeCheck);
  w("_layerCheck", _layerCheck.value);
  w.Show("posRight", posRight ? &posRight->gameObject() : nullptr);
  w.Show("posLeft", posLeft ? &posLeft->gameObject() : nullptr);
  w("mainCamera", mainCamera);
  w("audioSource", audioSource);
  w("audioClip", audioClip);
  w("fishTemplates", fishTemplates);
  w.State("poollingFish", poollingFish.Objects());
}

}  // namespace vindra
