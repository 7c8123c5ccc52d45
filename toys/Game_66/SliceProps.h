// The slicing scene's props, shared by its knife and katana stations: the layered blocks, the board
// on its counter ending under the blade, and the plate below its end that keeps the slices.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Material.h"

namespace vindra {

namespace SliceProps {

// A blade's stroke runs 4 units down from just above a block to just below it, through its height.
inline constexpr float kBlockHeight = 3.9f;
inline constexpr vec3 kBlockSize{3.4f, kBlockHeight, 2.8f};  // centred on x and z, standing on y = 0
inline constexpr vec3 kBoardSize{8, 0.5f, 3.6f};             // its top at y = 0
inline constexpr float kBoardEnd = -0.04f;  // the board stops under the blade (x = 0); slices drop past it
inline constexpr float kFloor = -2.8f;

std::shared_ptr<Material> Surface(const std::string& name, unsigned rgb, float gloss);

// Registers the soap, kinetic-sand and cake blocks under `folder`, and returns their resource paths.
// Each is a root at local `rootPosition` holding the "Item" tagged "Block" that blades cut, centred
// on its root; its slices curl after "_PointY" read as `curl` says.
struct BlockSetDef {
  std::string folder;
  vec3 rootPosition{0};
  bool curlAtPointY = false;  // SliceCurl::bladeAtPointY
};
std::vector<std::string> RegisterBlocks(const BlockSetDef& def);

// The floor, the board on its counter, the plate and its tray, around the depth z = `depth`.
void MakeStation(float depth);

}  // namespace SliceProps

}  // namespace vindra
