// Assembling the build list and the sound library.
#include "app/AppContent.h"

#include "core/BootScene.h"
#include "toys/Kit/sounds/KitSounds.h"
#include "ui/HomeMenuScene.h"
#include "ui/ShellSounds.h"

namespace vindra {

// Flattens the toy entries into separate lists of scenes, infos, clips and pictures, moving the
// parts out of each entry. The two shell scenes go in first, so the toy at position n, counted
// from 0, gets build number n + 2.
AppContent MakeAppContent(std::vector<ToyEntry> toys) {
  AppContent content;
  content.scenes = {
      {"Boot", BuildBootScene},
      {"Home", BuildHomeMenuScene},
  };
  content.clips = ShellSounds();
  for (ClipRecipe& recipe : KitSounds()) content.clips.push_back(std::move(recipe));
  for (ToyEntry& toy : toys) {
    // The name has to be read before the next line moves the info away.
    content.scenes.push_back({toy.info.sceneName, std::move(toy.build)});
    content.toys.push_back(std::move(toy.info));
    for (ClipRecipe& recipe : toy.clips) content.clips.push_back(std::move(recipe));
    for (ImageCache::NamedDraw& picture : toy.pictures) content.pictures.push_back(std::move(picture));
  }
  return content;
}

}  // namespace vindra
