// The home menu scene's controller: launch operations for widgets and the toy label lookups.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/SceneSingleton.h"

namespace vindra {

class ButtonUI;

class UIMain : public SceneSingleton<UIMain> {
 public:
  // An ordered map from string to string (insertion order is kept).
  using OrderedMap = std::vector<std::pair<std::string, std::string>>;

  void Func_Load_Scene(ButtonUI* buttonUI);
  void Func_Load_Scene(const std::string& nameLoad);
  // The toy labels 1..47; any other number gives the label of 31.
  static std::string ReturnName(int number);
  static std::string ReturnName(const std::string& nameStr) { return nameStr; }
  // A new map: `keyValue` → `keyValue` first, then every entry of `dics` with another key.
  static OrderedMap ChangePos(const std::string& keyValue, const OrderedMap& dics);
};

}  // namespace vindra
