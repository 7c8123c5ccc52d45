// Assembling the build list.
#include "app/AppContent.h"

#include "app/sandbox/SandboxScene.h"
#include "core/BootScene.h"
#include "ui/HomeMenuScene.h"

namespace vindra {

AppContent MakeAppContent(std::vector<ToyEntry> toys) {
  AppContent content;
  content.scenes = {
      {"Boot", BuildBootScene},
      {"Home", BuildHomeMenuScene},
      {"Sandbox", BuildSandboxScene},
  };
  for (ToyEntry& toy : toys) {
    content.scenes.push_back({toy.info.sceneName, std::move(toy.build)});
    content.toys.push_back(std::move(toy.info));
  }
  // The sandbox closes the home menu as a little playground of the engine's kits.
  content.toys.push_back({"Sandbox", "Playground", Hex(0xcfe8ff), DrawSandboxIcon});
  return content;
}

}  // namespace vindra
