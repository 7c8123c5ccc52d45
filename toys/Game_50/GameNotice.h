// A short message in a soft pill that fades in, stays a moment and fades out.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace vindra {

class CanvasGroup;
class Text;

class GameNotice : public Component {
 public:
  static constexpr float kFadeSeconds = 0.25f;
  static constexpr float kShownSeconds = 1.4f;

  CanvasGroup* group = nullptr;
  Text* label = nullptr;

  void Show(const std::string& text);
  void DescribeFields(FieldWriter& w) const override;
};

}  // namespace vindra
