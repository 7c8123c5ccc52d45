// The colour row: eight shades of one random colour in a shuffled row, a strip from the strongest
// to the weakest, and a chime, a haptic and one more solved row when the tiles stand in order; two
// seconds later a new colour and a new shuffle. The tiles are this object's children, laid out
// left to right in sibling order.
#pragma once

#include <memory>
#include <vector>

#include "core/SceneSingleton.h"

namespace vindra {

class AudioSource;
struct AudioClip;
class CanvasGroup;
class ColorItem;
class Material;
class Text;

class ColorController : public SceneSingleton<ColorController> {
 public:
  static constexpr float kNextRowDelay = 2;

  CanvasGroup* canvasGroup = nullptr;  // its ray-cast switch unlocks and locks the row
  Text* numberText = nullptr;
  AudioSource* audioSource = nullptr;
  std::shared_ptr<const AudioClip> audio;
  std::vector<ColorItem*> colorItems;  // in solved order: entry i belongs at sibling index i
  std::shared_ptr<Material> ma_Gradient;

  void Start() override;
  // A new colour on the strip and the tiles, a shuffle, and the row unlocked.
  void OnReset();
  // Called at the end of every drag: the success step when every tile is in its place.
  void CheckComplete();
  int Number() const { return number; }

  void DescribeFields(FieldWriter& w) const override;

 private:
  void Recolour();
  void Shuffle();
  bool InOrder() const;
  Routine NextRow();

  int number = 0;
};

}  // namespace vindra
