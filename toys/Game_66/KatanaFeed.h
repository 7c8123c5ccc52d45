// The katana station's controls: the block slider places the box that pushes the block along the
// board (GameManager::MoveBox), the katana slider raises and lowers the katana (MoveKatana). The box
// stops where the lowered katana stands in the block's way, and lets the block reach at most
// `mostOverhang` past the board's end, so that it never hangs in the air with nothing under it.
// Once what is left of the block is thinner than `freshBelow` and the katana is up, a fresh block
// comes, and the box is back at its start.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Slider.h"
#include "toys/Game_66/GameManager.h"

namespace vindra {

class KatanaFeed : public Component {
 public:
  Ref<GameManager> manager;
  Ref<Slider> boxSlider;     // 0: the block's end clear of the katana, 1: the box at the katana
  Ref<Slider> katanaSlider;  // 0: the katana down on the board (its slice drops), 1: raised
  std::vector<std::string> templates;  // the blocks, by resource path, put out in turn
  float boxStart = 0;        // the box's world x at either end of its slider
  float boxEnd = 0;
  float katanaTop = 0;       // the katana's height with its slider at the top
  float blockTop = 0;        // below this the katana stands in the block's way
  float boardEnd = 0;
  float mostOverhang = 1;    // units the block may reach past the board's end
  float freshBelow = 0.5f;   // units of block left that make way for a fresh one

  void Start() override;
  void Update() override;
  void OnBoxSlider(float value);
  void OnKatanaSlider(float value);
  void DescribeFields(FieldWriter& w) const override;

 private:
  float KatanaHeight() const;
  // The block under the box, as it is after its cuts; null when there is none.
  GameObject* Block() const;
  // How far the box may move on towards the katana.
  float Room() const;
  void PutFreshBlock();

  Ref<GameObject> _holder;  // the template's root under the box
  int _nextTemplate = 0;
};

}  // namespace vindra
