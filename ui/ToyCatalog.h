// The toys the home menu offers: scene name, a readable name and how to draw the toy's icon.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/image/Image.h"

namespace vindra {

struct ToyInfo {
  std::string sceneName;    // the toy's module and scene, e.g. "Game_63"
  std::string displayName;  // what the menu shows, e.g. "Pop It"
  Color tint = Hex(0xdcd8ff);
  std::function<Image(int size)> drawIcon;  // a white-on-transparent picture, tinted by the card
};

class ToyCatalog {
 public:
  static void Set(std::vector<ToyInfo> toys);
  static const std::vector<ToyInfo>& All();
  static const ToyInfo* Find(const std::string& sceneName);
};

}  // namespace vindra
