// Layer masks and the registry of layer names (layer 0 is "Default"; a scene names layers 8..31).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace vindra {

struct LayerMask {
  static constexpr int kLayerCount = 32;
  static constexpr int kFirstUserLayer = 8;

  uint32_t value = 0;  // bit n selects layer n

  constexpr LayerMask() = default;
  constexpr LayerMask(uint32_t bits) : value(bits) {}
  constexpr operator uint32_t() const { return value; }
  constexpr bool Contains(int layer) const { return layer >= 0 && layer < kLayerCount && (value >> layer) & 1u; }

  static constexpr LayerMask Everything() { return LayerMask(~0u); }
  static constexpr LayerMask Nothing() { return LayerMask(0u); }

  // -1 for a name no layer has.
  static int NameToLayer(std::string_view name);
  // Empty for an unnamed layer.
  static std::string LayerToName(int layer);
  // The mask of the named layers; unknown names add nothing.
  static LayerMask GetMask(std::initializer_list<std::string_view> names);
  // Names a user layer (8..31); an empty name clears it. Other layers log an error.
  static void SetLayerName(int layer, std::string name);
  // True for 0..31; other numbers log an error.
  static bool CheckLayer(int layer);
};

}  // namespace vindra
