// The fireworks toy's night: a deep periwinkle sky warming to a dusky rose at the horizon, stars,
// a soft full moon, far hills and a small town with lit windows along the bottom.
#pragma once

namespace vindra {

// Everything lies at depth `z` and beyond, filling the screen at 9:16 and at 3:4.
void MakeNightSky(float z);

}  // namespace vindra
