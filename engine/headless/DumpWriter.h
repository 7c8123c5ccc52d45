// The dump: one JSON document of the running app's state, as `--dump` writes it.
#pragma once

#include <nlohmann/json.hpp>

namespace vindra {

class Engine;

// The whole dump except `timeouts` and `snapshots`, which the scenario runner adds.
nlohmann::ordered_json BuildDump(Engine& engine);

}  // namespace vindra
