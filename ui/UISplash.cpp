// The splash countdown.
#include "ui/UISplash.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace vindra {

// Counts down by frame time. The update that reaches zero only subtracts; the next one hides the
// object.
void UISplash::Update() {
  if (!isCout) return;
  if (timecout > 0)
    timecout -= Time::DeltaTime();
  else
    gameObject().SetActive(false);
}

}  // namespace vindra
