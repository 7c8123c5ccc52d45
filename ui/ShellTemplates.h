// The shell's templates: the three views under "View/" and the two dialogs under "Dialog/".
#pragma once

namespace vindra {

void RegisterShellTemplates();

}  // namespace vindra
