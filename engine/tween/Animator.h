// Named triggers that play short procedural clips on their object (tweens of transforms, colours,
// material parameters): `animator->SetTrigger("pingpong")`. A trigger no clip answers does nothing.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace vindra {

class Animator : public Component {
 public:
  // A clip starts its tweens on the animator's object; it may chain more through callbacks.
  using Clip = std::function<void(Animator&)>;

  void AddClip(std::string trigger, Clip clip) { _clips[std::move(trigger)] = std::move(clip); }
  void SetTrigger(std::string_view trigger);
  const std::string& LastTrigger() const { return _lastTrigger; }
  int TriggerCount() const { return _triggerCount; }

  void DescribeFields(FieldWriter& w) const override {
    w("lastTrigger", _lastTrigger);
    w("triggerCount", _triggerCount);
  }

 private:
  std::map<std::string, Clip, std::less<>> _clips;
  std::string _lastTrigger;
  int _triggerCount = 0;
};

}  // namespace vindra
