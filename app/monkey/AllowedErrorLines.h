// Error lines that a run may log without a fault: a short list per scene, in one table.
#pragma once

#include <string_view>

namespace vindra {

// Whether an error-level line logged while `scene` was played is expected there; for an empty
// scene, whether every run may log it.
bool IsAllowedErrorLine(std::string_view scene, std::string_view text);

}  // namespace vindra
