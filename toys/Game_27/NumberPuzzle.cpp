// Labels, press, slide and knock.
#include "toys/Game_27/NumberPuzzle.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/TextMesh.h"
#include "toys/Kit/GrabButton.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {

// Deals out the labels once at the start, then turns each frame's pointer state into a velocity
// for one held tile. CheckStart picks the tile with a ray and notes where the pointer is, Slide
// steers by the change since the last noted position, and Release empties the held pair. Tiles are
// moved only through their rigidbodies, so the physics can stop them.
void NumberPuzzle::Start() {
  LabelTiles();
  ToyShell::ShowBanner();
}

void NumberPuzzle::LabelTiles() {
  if (!numberPuzzles) return;
  for (Transform* tile : numberPuzzles->Children()) {
    if (lstNumber.empty()) {
      Debug::LogWarning("NumberPuzzle: no label is left for '" + tile->gameObject().name +
                        "' or the tiles after it; they stay blank");
      return;
    }
    const size_t drawn = static_cast<size_t>(Random::Range(0, static_cast<int>(lstNumber.size())));
    const std::string label = lstNumber[drawn];
    // Taking the label out keeps two tiles from sharing one; it also uses the list up, so the
    // labels can be dealt only once.
    lstNumber.erase(lstNumber.begin() + static_cast<std::ptrdiff_t>(drawn));
    if (auto* text = tile->gameObject().GetComponentInChildren<TextMesh>(true)) text->text = label;
  }
}

void NumberPuzzle::Update() {
  const GrabButton button = GrabButton::Now();
  // A release that came before this frame's press must end the old hold first, or it would drop
  // the newly pressed tile.
  if (button.ReleasedBeforePress()) Release();
  if (button.pressed)
    CheckStart();
  else if (button.released)
    Release();
  if (button.held && transActivities) Slide();
  if (button.TappedWithin()) Release();  // a tap holds nothing
}

void NumberPuzzle::CheckStart() {
  if (!mainCamera) return;
  ray = mainCamera->ScreenPointToRay(Input::MousePosition());
  if (!Physics::Raycast(ray, raycasthit, rangeCheck, layerCheck)) return;
  transActivities = &raycasthit.gameObject()->transform();
  rigidActivities = raycasthit.gameObject()->GetComponent<Rigidbody>();
  // Slide measures from here, so the jump from the previous touch doesn't count as movement.
  posMouse = Input::MousePosition();
}

// The tile keeps its last velocity, and the physics slows it.
void NumberPuzzle::Release() {
  transActivities = nullptr;
  rigidActivities = nullptr;
}

// Screen x drives world x and screen y world z, at one speed whatever the finger's: a still
// finger holds the tile still.
void NumberPuzzle::Slide() {
  const vec3 pointer = Input::MousePosition();
  const vec3 movement = pointer - posMouse;
  posMouse = pointer;
  // Only the direction counts: a movement of (3, 4) becomes (0.6, 0.8), and at speed 1.5 a
  // velocity of (0.9, 0, 1.2). Zero length has no direction and can't be normalized, hence the
  // separate case.
  const vec3 d = glm::length(movement) > 0 ? glm::normalize(movement) : vec3(0);
  if (rigidActivities) rigidActivities->SetVelocity(vec3(d.x, 0, d.y) * speed);
}

void NumberPuzzle::PlaySound() { ToyShell::PlayOneShot(audioSource, audioClip); }

void NumberPuzzle::DescribeFields(FieldWriter& w) const {
  w.Show("audioClip", audioClip ? audioClip->name : std::string());
  w("audioSource", audioSource);
  w("rangeCheck", rangeCheck);
  w("layerCheck", layerCheck.value);
  w("speed", speed);
  w("mainCamera", mainCamera);
  w.Show("numberPuzzles", numberPuzzles ? &numberPuzzles->gameObject() : nullptr);
  w.Show("ray", std::vector<vec3>{ray.origin, ray.direction});
  w.State("raycasthit", raycasthit.collider);
  w.Show("transActivities", transActivities ? &transActivities->gameObject() : nullptr);
  w.State("rigidActivities", rigidActivities);
  w.State("posMouse", posMouse);
  w.State("lstNumber", lstNumber);
}

}  // namespace vindra
