// vindra: the app's entry point.
#include <iostream>

#include "app/BuildList.h"
#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "app/UserDataDir.h"
#include "app/WindowRun.h"
#include "platform/LocalNotifications.h"

using namespace vindra;

// Parses the arguments into one mode and hands each kind of run freshly built content; the run's
// return value becomes the exit status. Help, the scene list and the notifications text are
// answered right here, without starting a run.
int main(int argc, char** argv) {
  std::string error;
  std::optional<CommandLine> options = ParseCommandLine(argc, argv, error);
  if (!options) {
    std::cerr << "vindra: " << error << "\n\n" << UsageText();
    // Bad arguments put the usage on stderr and exit with 2; help that was asked for goes to
    // stdout with 0.
    return 2;
  }
  switch (options->mode) {
    case CommandLine::Mode::Help: std::cout << UsageText(); return 0;
    case CommandLine::Mode::ListScenes: {
      std::vector<SceneEntry> scenes = MakeAppContent(AllToys()).scenes;
      // The number printed is the scene's position in the content's list, counted from 0.
      for (size_t i = 0; i < scenes.size(); ++i) std::cout << i << " " << scenes[i].name << "\n";
      return 0;
    }
    case CommandLine::Mode::Headless: return RunHeadless(*options, MakeAppContent(AllToys()));
    case CommandLine::Mode::Screenshot: return RunScreenshot(*options, MakeAppContent(AllToys()));
    case CommandLine::Mode::FramesReport: return RunFramesReport(*options, MakeAppContent(AllToys()));
    case CommandLine::Mode::Monkey: return RunMonkey(*options, MakeAppContent(AllToys()));
    case CommandLine::Mode::Window: return RunWindow(*options, MakeAppContent(AllToys()));
    case CommandLine::Mode::Notifications:
      // An explicit data directory wins over the player's own.
      std::cout << LocalNotifications::DescribeFile(options->dataDir.empty() ? UserDataDir() : options->dataDir);
      return 0;
  }
  return 1;
}
