// The next, half-size level of a mipmap chain, made on the CPU.
#pragma once

#include "engine/image/Image.h"

namespace vindra {

// Each pixel is the rounded mean of the 2x2 block it covers, colours averaged as stored. An odd side
// leaves its last pixel out; a side of 1 stays 1.
Image HalfSizeLevel(const Image& image);

// How many levels a full chain of `width` x `height` has, down to 1x1.
int MipLevelCount(int width, int height);

}  // namespace vindra
