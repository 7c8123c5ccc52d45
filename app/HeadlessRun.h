// `vindra --headless`: boots the app with no window, GPU or sound card, runs a scenario script
// and writes the dump.
#pragma once

#include "app/CommandLine.h"

namespace vindra {

// Exit status: 0 done, 2 a bad script or scene, 1 anything else (a dump that cannot be written).
int RunHeadless(const CommandLine& options);

}  // namespace vindra
