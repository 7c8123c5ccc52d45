// A pat's record: its unspread and spread pictures, the display that shows them and whether it has
// been spread in this cycle.
#pragma once

#include <memory>
#include <vector>

namespace vindra {
class SpriteRenderer;
class Texture;
}  // namespace vindra

namespace vindra::game11 {

struct ButterData {
  bool isHit = false;
  std::vector<std::shared_ptr<Texture>> m_SpriteStart;
  std::vector<std::shared_ptr<Texture>> m_SpriteEnd;
  SpriteRenderer* _spriteRenderer = nullptr;  // when empty, the reset takes the pat's own
};

}  // namespace vindra::game11
