// Shows a lamp's light: its glass glows and a soft halo shines around it while the light is on,
// fading in and out over a moment.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace vindra {

class Light;
class MeshRenderer;
class SpriteRenderer;

class BulbGlow : public Component {
 public:
  static constexpr float kFadeSeconds = 0.12f;

  Light* light = nullptr;
  MeshRenderer* glass = nullptr;
  SpriteRenderer* halo = nullptr;  // optional
  Color glowColor = Hex(0xffd27a);
  Color haloColor = Color(1.0f, 0.86f, 0.55f, 0.55f);

  void Start() override;
  void Update() override;
  void DescribeFields(FieldWriter& w) const override;

 private:
  void Show();
  float _level = 0;  // 0 dark, 1 fully lit
};

}  // namespace vindra
