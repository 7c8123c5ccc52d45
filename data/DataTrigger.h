// The process-wide registry of data-change listeners, keyed by exact path ("info", "info/vibrate").
#pragma once

#include <string>
#include <string_view>

#include "data/DataRecord.h"
#include "data/ValueChangeListener.h"

namespace vindra {

class DataTrigger {
 public:
  // The same listener may be registered more than once and is then called once per registration.
  static void RegisterValueChange(std::string_view path, const ValueChangeListener& delegateValueChange);
  // Removes every registration of that listener under `path`.
  static void UnRegisterValueChange(std::string_view path, const ValueChangeListener& delegateValueChange);
  // Calls the path's listeners in registration order. Listeners whose scene object has been
  // destroyed are dropped instead of called.
  static void TriggerEventData(const DataValue& data, std::string_view path);
};

}  // namespace vindra
