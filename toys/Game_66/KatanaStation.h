// The slicing scene's katana station: the board and plate of the knife's, with a katana over the
// board's end and a box that pushes the block along, driven by GameManager through two sliders.
#pragma once

namespace vindra {

class GameObject;
class Transform;

// Builds the station around the depth z = `depth`, its sliders under `controls` (a canvas object
// shown in katana mode only).
void MakeKatanaStation(float depth, Transform& controls);

}  // namespace vindra
