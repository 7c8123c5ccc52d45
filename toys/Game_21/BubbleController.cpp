// The bubble field's input, counter, sounds and refill.
#include "toys/Game_21/BubbleController.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Text.h"
#include "toys/Game_21/Bubble.h"
#include "toys/Kit/ToyShell.h"

namespace vindra::game21 {

// The running score: each pop adds one, and a refill leaves it alone, unlike numberTotal.
void BubbleController::SetNumberAll(int value) {
  numberAll = value;
  if (_txtShow) _txtShow->text = std::to_string(value);
}

void BubbleController::SetNumber_Total(int value) {
  numberTotal = value;
  // Bubble::OnEnter lowers the count by one per pop, so the last bubble brings it to 0 and orders
  // the refill. The IsInvoking test keeps a further call at 0 or below from queuing a second one.
  if (value <= 0 && !IsInvoking("OnReset")) Invoke("OnReset", kRefillDelay);
}

void BubbleController::Start() {
  bubbles = gameObject().GetComponentsInChildren<Bubble>();
  numberTotal = static_cast<int>(bubbles.size());
  ToyShell::ShowBanner();
}

void BubbleController::Update() {
  // Tests for a held button, not a fresh press, so a finger dragged over the field pops the
  // bubbles it meets, at most one per frame.
  if (!Input::GetMouseButton(0) || !mainCamera) return;
  RaycastHit hit;
  if (!Physics::Raycast(mainCamera->ScreenPointToRay(Input::MousePosition()), hit, rangeCheck, layerCheck)) return;
  if (Bubble* bubble = hit.gameObject()->GetComponent<Bubble>()) bubble->OnEnter();
}

void BubbleController::PlayAudio() {
  // With no clips there is no valid index to draw.
  if (audioClick.empty()) return;
  ToyShell::PlayOneShot(audioSource, audioClick[static_cast<size_t>(Random::Range(0, static_cast<int>(audioClick.size())))]);
}

void BubbleController::OnReset() {
  // Assigned directly, because with no bubbles the setter would see 0 and order yet another
  // refill.
  numberTotal = static_cast<int>(bubbles.size());
  for (Bubble* bubble : bubbles) bubble->OnReset();
}

const MessageTable* BubbleController::Messages() const {
  // The name must match the string given to Invoke and IsInvoking in SetNumber_Total.
  static const MessageTable table = MessageTable().On("OnReset", &BubbleController::OnReset);
  return &table;
}

void BubbleController::DescribeFields(FieldWriter& w) const {
  w("mainCamera", mainCamera);
  w("rangeCheck", rangeCheck);
  w("layerCheck", layerCheck.value);
  w("audioSource", audioSource);
  std::vector<std::string> clips;
  // A missing clip is listed as an empty name, so positions match audioClick.
  for (const auto& clip : audioClick) clips.push_back(clip ? clip->name : std::string());
  w.Show("audioClick", clips);
  w("_txtShow", _txtShow);
  w.State("numberAll", numberAll);
  w.State("numberTotal", numberTotal);
  w("bubbles", bubbles);
}

}  // namespace vindra::game21
