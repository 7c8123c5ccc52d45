// The process-wide table of layer names.
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/core/Log.h"

namespace vindra {

namespace {
// Holds the layer names in one static array, built on first use, and translates between names,
// numbers and mask bits. Lookups scan from layer 0 upwards, so the lowest number wins when two
// layers share a name.
std::array<std::string, LayerMask::kLayerCount>& Names() {
  static std::array<std::string, LayerMask::kLayerCount> names = [] {
    std::array<std::string, LayerMask::kLayerCount> n;
    n[0] = "Default";
    n[5] = "UI";
    return n;
  }();
  return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Without this an empty name would match layer 1, the first unnamed one.
  if (name.empty()) return -1;
  for (int i = 0; i < kLayerCount; ++i)
    if (Names()[i] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return Names()[layer];
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  uint32_t bits = 0;
  // "Default" and "UI" give bits 0 and 5, a mask of 33.
  for (std::string_view name : names)
    if (int layer = NameToLayer(name); layer >= 0) bits |= 1u << layer;
  return LayerMask(bits);
}

void LayerMask::SetLayerName(int layer, std::string name) {
  // Keeps the built-in names of layers 0 and 5 fixed.
  if (layer < kFirstUserLayer || layer >= kLayerCount) {
    Debug::LogError("Layer " + std::to_string(layer) + " cannot be renamed; user layers are 8..31");
    return;
  }
  Names()[layer] = std::move(name);
}

bool LayerMask::CheckLayer(int layer) {
  if (layer >= 0 && layer < kLayerCount) return true;
  Debug::LogError("Layer " + std::to_string(layer) + " does not exist; layers are 0..31");
  return false;
}

}  // namespace vindra
