// The desktop's window run: the frame loop stepped until the app quits.
#include "app/WindowRun.h"

#include <iostream>

#include "app/AppSession.h"
#include "app/FrameLoop.h"
#include "engine/haptics/Haptics.h"
#include "engine/render/PlatformWindow.h"
#include "engine/render/SdlControllerRumble.h"

namespace vindra {

namespace {

// Connects the engine's link opening and haptics to the window and the controller, boots the
// session, opens the requested scene and steps frames until the loop reports the end. The hooks
// hold references to the window and the rumble, so both must outlive the engine's last call
// through them. The quit sequence runs after the last step, while the session still exists.
void HookDesktop(Engine& engine, PlatformWindow& window, SdlControllerRumble& rumble) {
  engine.application.urlOpener = [&window](const std::string& url) { window.OpenUrl(url); };
  if (HapticSystem* haptics = engine.GetSystem<HapticSystem>())
    haptics->SetDevice([&rumble](HapticKind kind) {
      const RumbleFeel feel = RumbleFeelOf(kind);
      rumble.Rumble(feel.strength, feel.milliseconds);
    });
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
  // Hooked before Boot, so that whatever booting starts finds the link opener and the haptic
  // device in place.
  HookDesktop(engine, *session.Window(), rumble);
  session.Boot();
  if (!options.scene.empty() && !session.OpenScene(options.scene))
    std::cerr << "vindra: no scene '" << options.scene << "'; staying on the home menu\n";

  FrameLoop loop(session);
  while (loop.Step()) {
  }
  engine.RunQuitSequence();
  return 0;
}

}  // namespace vindra
