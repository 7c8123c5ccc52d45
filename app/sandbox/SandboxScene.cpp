// Builds the sandbox scene.
#include "app/sandbox/SandboxScene.h"

#include "app/sandbox/SandboxToys.h"
#include "engine/core/GameObject.h"

namespace vindra {

void BuildSandboxScene(Scene&) {
  GameObject* spinner = GameObject::Create("Spinner");
  spinner->transform().SetPosition({-1.5f, 0, 0});
  spinner->AddComponent<sandbox::Spin>();

  GameObject* hopper = GameObject::Create("Hopper");
  hopper->AddComponent<sandbox::Hopper>();

  GameObject* button = GameObject::Create("TapTarget");
  button->transform().SetPosition({1.5f, 0, 0});
  button->AddComponent<sandbox::TapCounter>();
}

}  // namespace vindra
