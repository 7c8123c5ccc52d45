// Cracks under the finger, their fade and their pool.
#include "toys/Game_55/BrokenGlassController.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/graphics/ScreenPlane.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/SpriteTweens.h"
#include "engine/input/Input.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {

void BrokenGlassController::Start() { ToyShell::ShowBanner(); }

// A one-frame tap cracks too: the finger is down on that frame, though never held.
void BrokenGlassController::Update() {
  if (!_canTouch || !mainCamera || !(Input::GetMouseButton(0) || Input::GetMouseButtonDown(0))) return;
  const vec3 at = UnderScreenPoint(*mainCamera, vec2(Input::MousePosition()), vec3(0));
  _canTouch = false;
  GameObject* crack = TakeCrack(at);
  if (audioSource) audioSource->SetPitch(Random::Range(0.9f, 1.12f));  // no two cracks sound quite alike
  ToyShell::PlayOneShot(audioSource, audioClip);
  ToyShell::Haptic();
  // The cool-down belongs to this controller: it dies with it, and so does its completion.
  Tweens::Float(0, 1, timeNextTouch, {}).SetTarget(this).OnComplete([this] { _canTouch = true; });
  if (crack) FadeOut(*crack);
}

GameObject* BrokenGlassController::TakeCrack(const vec3& at) {
  GameObject* crack = nullptr;
  if (poolingObject.empty()) {
    crack = Resources::Instantiate(_brokenGlass);
    if (!crack) return nullptr;
  } else {
    crack = poolingObject.front();
    poolingObject.erase(poolingObject.begin());
  }
  crack->transform().SetPosition(at);
  crack->SetActive(true);
  return crack;
}

// The fade is the crack's own; its completion also checks that this controller still lives.
void BrokenGlassController::FadeOut(GameObject& crack) {
  auto* sprite = crack.GetComponent<SpriteRenderer>();
  if (!sprite) return;
  Tweens::DOFade(*sprite, 0, kFadeSeconds).OnComplete([self = Ref<BrokenGlassController>(this), crack = &crack] {
    if (self) self->Recycle(*crack);
  });
}

void BrokenGlassController::Recycle(GameObject& crack) {
  crack.SetActive(false);
  poolingObject.push_back(&crack);
  if (auto* sprite = crack.GetComponent<SpriteRenderer>()) sprite->color = Colors::white;
}

void BrokenGlassController::DescribeFields(FieldWriter& w) const {
  w("_brokenGlass", _brokenGlass);
  w("audioClip", audioClip);
  w("audioSource", audioSource);
  w("mainCamera", mainCamera);
  w("timeNextTouch", timeNextTouch);
  w.State("poolingObject", poolingObject);
  w.State("_canTouch", _canTouch);
}

}  // namespace vindra
