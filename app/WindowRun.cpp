// The window frame loop: events in, a frame stepped in real time, the picture shown.
#include "app/WindowRun.h"

#include <algorithm>
#include <iostream>
#include <vector>

#include "app/AppSession.h"
#include "engine/haptics/Haptics.h"
#include "engine/render/SdlControllerRumble.h"
#include "engine/render/SdlWindow.h"

namespace vindra {

namespace {

void HookDesktop(Engine& engine, SdlControllerRumble& rumble) {
  engine.application.urlOpener = &SdlWindow::OpenUrl;
  if (HapticSystem* haptics = engine.GetSystem<HapticSystem>())
    haptics->SetRumble([&rumble](float strength, int milliseconds) { rumble.Rumble(strength, milliseconds); });
}

}  // namespace

int RunWindow(const CommandLine& options, AppContent content) {
  SdlControllerRumble rumble;  // outlives the session, whose haptics use it
  AppSession session(options, AppSession::Output::Window, std::move(content));
  if (!session.Ok() || !session.Window()) {
    std::cerr << "vindra: no window could be opened here (see the log above)\n";
    return 1;
  }
  Engine& engine = session.engine();
  HookDesktop(engine, rumble);
  session.Boot();
  if (!options.scene.empty() && !session.OpenScene(options.scene))
    std::cerr << "vindra: no scene '" << options.scene << "'; staying on the home menu\n";

  std::vector<InputEvent> events;
  double last = SdlWindow::Seconds();
  while (!engine.application.quitRequested) {
    events.clear();
    session.Window()->PollEvents(events);
    for (const InputEvent& e : events) {
      if (e.kind == InputEvent::Kind::Resize) Screen::SetResolution(e.size.x, e.size.y, false);
      engine.input.Queue(e);
    }
    const double now = SdlWindow::Seconds();
    const float dt = static_cast<float>(now - last);
    last = now;
    engine.Step(std::clamp(dt, 0.0f, 0.25f));
    if (engine.input.QuitRequested()) Application::Quit();
    session.Window()->Present();
  }
  engine.RunQuitSequence();
  return 0;
}

}  // namespace vindra
