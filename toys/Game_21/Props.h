// The breakable props, a crate, a vase and a bottle: each cut into its chunks once, then built
// whole with its chunks hidden inside whenever a set is placed.
#pragma once

#include <string>
#include <vector>

namespace vindra::game21 {

constexpr int kPropLayer = 10;
constexpr int kDebrisLayer = 11;  // chunks, which fall past each other (see BrokenController)

// Registers the templates with Resources and returns their paths.
std::vector<std::string> RegisterProps();

}  // namespace vindra::game21
