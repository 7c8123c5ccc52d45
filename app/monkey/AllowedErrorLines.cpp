// The table of expected error lines.
#include "app/monkey/AllowedErrorLines.h"

namespace vindra {

namespace {

struct AllowedErrorLine {
  std::string_view scene;  // "*": every scene
  std::string_view text;   // a part of the line
};

// Keep it short: a line here is a fault someone decided to live with, so say why.
constexpr AllowedErrorLine kAllowed[] = {
    // Test and soak runs have no application-information server; the fetch fails and goes on.
    {"*", "vindra_android.json: Error: "},
};

}  // namespace

bool IsAllowedErrorLine(std::string_view scene, std::string_view text) {
  for (const AllowedErrorLine& allowed : kAllowed)
    if ((allowed.scene == "*" || allowed.scene == scene) && text.find(allowed.text) != std::string_view::npos) return true;
  return false;
}

}  // namespace vindra
