// Picking a crack's picture.
#include "toys/Game_55/CrackLook.h"

#include "engine/core/Random.h"
#include "engine/graphics/SpriteRenderer.h"

namespace vindra {

// The scene fills pictures only after adding this component, so an enable during the add finds the
// list empty and leaves the template's first picture in place.
void CrackLook::OnEnable() {
  auto* sprite = GetComponent<SpriteRenderer>();
  if (!sprite || pictures.empty()) return;
  sprite->sprite = pictures[static_cast<size_t>(Random::Range(0, static_cast<int>(pictures.size())))];
  sprite->flipX = Random::Value() < 0.5f;
  sprite->flipY = Random::Value() < 0.5f;
}

void CrackLook::DescribeFields(FieldWriter& w) const { w("pictures", pictures); }

}  // namespace vindra
