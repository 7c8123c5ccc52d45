// Running a clip recipe.
#include "engine/audio/ClipRecipe.h"

namespace vindra {

AudioClip Synthesise(const ClipRecipe& recipe) {
  AudioClip clip;
  clip.name = recipe.name;
  clip.loop = recipe.loop;
  clip.samples = recipe.synthesise();
  return clip;
}

}  // namespace vindra
