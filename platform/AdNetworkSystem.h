// The simulated ad network as part of the running engine: it follows the app clock every frame
// and adds its record to the dump's "ads".
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Engine.h"
#include "platform/SimulatedAdNetwork.h"

namespace vindra {

class AdNetworkSystem : public EngineSystem {
 public:
  explicit AdNetworkSystem(Engine& engine);

  // The running engine's network, created on first use with the current settings.
  static SimulatedAdNetwork& Network();

  void LateFrame() override { _network.AdvanceClock(); }
  void DescribeDump(nlohmann::ordered_json& dump) const override;

 private:
  SimulatedAdNetwork _network;
};

}  // namespace vindra
