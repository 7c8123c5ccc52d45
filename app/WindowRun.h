// `vindra` with a window: the app as a person plays it.
#pragma once

#include "app/AppContent.h"
#include "app/CommandLine.h"

namespace vindra {

// Exit status 0 after a quit; 1 when no window could be opened.
int RunWindow(const CommandLine& options, AppContent content);

}  // namespace vindra
