// The tank the fish swim in: deep water behind, sand, stones and swaying seaweed at several
// depths, a bubbler, and the glass's frame in front.
#pragma once

namespace vindra {

inline constexpr float kTankHalfWidth = 2.7f;  // the glass; fish cross well beyond it
inline constexpr float kTankFloor = -3.3f;
inline constexpr float kTankSurface = 3.3f;

void MakeAquariumTank();

}  // namespace vindra
