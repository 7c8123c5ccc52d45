// Colours, shuffle and the solved check.
#include "toys/Game_67/ColorController.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/graphics/Material.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "toys/Game_67/ColorItem.h"
#include "toys/Game_67/ShadeSteps.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {

void ColorController::Start() {
  OnReset();
  ToyShell::ShowBanner();
}

void ColorController::OnReset() {
  if (canvasGroup) canvasGroup->blocksRaycasts = true;
  Recolour();
  Shuffle();
}

void ColorController::Recolour() {
  const float r = Random::Range(0.0f, 256.0f), g = Random::Range(0.0f, 256.0f), b = Random::Range(0.0f, 256.0f);
  const std::optional<ShadeSteps> shades = ShadeSteps::Of({r, g, b}, static_cast<int>(colorItems.size()));
  if (!shades) return;  // no single strongest channel: the colours stay
  if (ma_Gradient) {
    ma_Gradient->SetColor("_Color", shades->Tile(0));
    ma_Gradient->SetColor("_Color2", shades->Tile(shades->count - 1));
  }
  for (size_t i = 0; i < colorItems.size(); ++i)
    if (colorItems[i]) colorItems[i]->OnReset(shades->Tile(static_cast<int>(i)));
}

// Every tile to a place drawn over the whole row, the last place included.
void ColorController::Shuffle() {
  for (ColorItem* item : colorItems)
    if (item) item->transform().SetSiblingIndex(Random::Range(0, transform().ChildCount()));
}

// A tile still held over the row is not in it, whatever index it has among the canvas's children.
bool ColorController::InOrder() const {
  for (size_t i = 0; i < colorItems.size(); ++i) {
    const Transform& tile = colorItems[i]->transform();
    if (tile.Parent() != &transform() || tile.GetSiblingIndex() != static_cast<int>(i)) return false;
  }
  return true;
}

void ColorController::CheckComplete() {
  if (!InOrder()) return;
  ToyShell::PlayOneShot(audioSource, audio);
  ToyShell::Haptic();
  if (canvasGroup) canvasGroup->blocksRaycasts = false;
  ++number;
  if (numberText) numberText->text = std::to_string(number);
  StartCoroutine(NextRow());
}

Routine ColorController::NextRow() {
  co_await WaitForSeconds{kNextRowDelay};
  OnReset();
}

void ColorController::DescribeFields(FieldWriter& w) const {
  w("canvasGroup", canvasGroup);
  w("numberText", numberText);
  w("audioSource", audioSource);
  w.Show("audio", audio ? audio->name : std::string());
  w("colorItems", colorItems);
  w("ma_Gradient", ma_Gradient);
  if (ma_Gradient) {
    w.Show("ma_Gradient._Color", ma_Gradient->GetColor("_Color"));
    w.Show("ma_Gradient._Color2", ma_Gradient->GetColor("_Color2"));
  }
  w.State("number", number);
}

}  // namespace vindra
