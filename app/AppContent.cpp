// Assembling the build list.
#include "app/AppContent.h"

#include "core/BootScene.h"
#include "ui/HomeMenuScene.h"

namespace vindra {

AppContent MakeAppContent(std::vector<ToyEntry> toys) {
  AppContent content;
  content.scenes = {
      {"Boot", BuildBootScene},
      {"Home", BuildHomeMenuScene},
  };
  for (ToyEntry& toy : toys) {
    content.scenes.push_back({toy.info.sceneName, std::move(toy.build)});
    content.toys.push_back(std::move(toy.info));
  }
  return content;
}

}  // namespace vindra
