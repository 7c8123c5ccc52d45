// What happens when a toy is chosen and may open: the overlay comes up, the visit is recorded and
// reported, and the toy's scene loads behind the loading screen.
#pragma once

#include <string>

namespace vindra {

// `sceneNumber` -1 loads the scene named `toyName`.
void OpenToy(const std::string& toyName, int sceneNumber);

}  // namespace vindra
