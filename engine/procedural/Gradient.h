// Colour gradients with several stops, and linear and radial gradient textures made from them.
#pragma once

#include <vector>

#include "engine/image/Image.h"

namespace vindra {

struct GradientStop {
  float position = 0;  // 0..1
  Color color = Colors::white;
};

struct Gradient {
  std::vector<GradientStop> stops{};  // any order

  // Linear between the neighbouring stops; the end stops' colours hold beyond them. No stops: white.
  Color Evaluate(float t) const;
};

struct LinearGradientDef {
  int width = 256;
  int height = 256;
  Gradient gradient{{{0, Colors::white}, {1, Colors::black}}};
  // Direction in which the gradient runs, in degrees: 0 left to right, 90 bottom to top. The
  // image's first and last pixels along it take the end colours exactly.
  float angle = 90.0f;
};

struct RadialGradientDef {
  int width = 256;
  int height = 256;
  Gradient gradient{{{0, Colors::white}, {1, Colors::black}}};
  vec2 centre{0.5f, 0.5f};  // in uv
  float radius = 0.5f;      // in uv units of the width; the last stop's colour holds beyond it
};

Image MakeLinearGradient(const LinearGradientDef& def);
Image MakeRadialGradient(const RadialGradientDef& def);

}  // namespace vindra
