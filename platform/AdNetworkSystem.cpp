// Creating the network for the running engine.
#include "platform/AdNetworkSystem.h"

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace vindra {

// Connects the simulated network to the running engine, giving it app time and screen density as
// callbacks. The engine owns the system: Network() looks it up there and adds it only when absent,
// so later calls reach the same network.
AdNetworkSystem::AdNetworkSystem(Engine& engine)
    : _network(AppSettings::Current().ads,
               {[] { return Time::NowPrecise(); }, [] { return Screen::Dpi(); }, engine.jobs.Deterministic()}) {}

SimulatedAdNetwork& AdNetworkSystem::Network() {
  Engine& engine = Engine::Get();
  if (auto* system = engine.GetSystem<AdNetworkSystem>()) return system->_network;
  return engine.AddSystem<AdNetworkSystem>(engine)._network;
}

void AdNetworkSystem::DescribeDump(nlohmann::ordered_json& dump) const { _network.Describe(dump["ads"]); }

}  // namespace vindra
