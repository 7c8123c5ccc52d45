// The boot scene (number 0): one object that survives scene changes, carrying the start-up driver
// and every shell manager, with the shell's canvases, the loading screen and the splash beneath.
#pragma once

namespace vindra {
class Scene;
void BuildBootScene(Scene& scene);
}  // namespace vindra
