// Scenes of the app, one line each, in build order.
#include "app/BuildList.h"

#include "app/sandbox/SandboxScene.h"

namespace vindra {

std::vector<SceneEntry> MakeBuildList() {
  return {
      {"Sandbox", BuildSandboxScene},
  };
}

}  // namespace vindra
