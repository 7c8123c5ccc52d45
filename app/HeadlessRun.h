// Runs without a window: `--headless` (script and dump), `--screenshot` (a picture rendered
// offscreen after the script), `--frames-report` (frame-time percentiles) and `--monkey` (seeded
// random play, watched for faults).
#pragma once

#include "app/AppContent.h"
#include "app/CommandLine.h"

namespace vindra {

// Exit status: 0 done, 2 a bad script or scene, 1 anything else (no GL, an unwritable file, a
// fault the monkey found).
int RunHeadless(const CommandLine& options, AppContent content);
int RunScreenshot(const CommandLine& options, AppContent content);
int RunFramesReport(const CommandLine& options, AppContent content);
int RunMonkey(const CommandLine& options, AppContent content);

}  // namespace vindra
