// The tray's flat shapes, in the x/y plane facing the camera at -z: shaded by vertex colour, so
// they read no texture.
#pragma once

#include <vector>

#include "engine/geometry/MeshData.h"

namespace vindra::TrayShape {

struct DiscRing {
  float radius = 0;
  Color color = Colors::white;
  vec2 centre{0};  // rings off the middle make one side of a dip deeper than the other
};

// A disc whose colour runs through `rings` from its middle outwards: a hole's dip, or a soft
// shadow when the last ring's alpha is 0.
MeshData ShadedDisc(const std::vector<DiscRing>& rings, int segments = 40);
// A strip `length` long along x and `width` deep along -y from y = 0, `from` at y = 0 fading into
// `to`: the shade a wall casts along its edge of the tray.
MeshData EdgeShade(float length, float width, const Color& from, const Color& to);

}  // namespace vindra::TrayShape
