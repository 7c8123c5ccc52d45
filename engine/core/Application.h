// Process-level state a phone app sees: data directory, identity, frame rate, quitting, opened
// URLs, the screen and the local wall clock.
#pragma once

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace vindra {

struct ApplicationState {
  std::string dataDir;                        // where everything the app writes goes
  std::string identifier = "com.vindra.vindra3d";  // package id, used for the store page
  std::string productName = "Vindra 3D";
  int targetFrameRate = -1;
  bool quitRequested = false;
  std::vector<std::string> openedUrls;
  std::function<void(const std::string&)> urlOpener;  // the desktop's opener; none in headless runs
  std::optional<std::time_t> fixedNow;        // a fixed local wall clock for repeatable runs
};

struct ScreenState {
  int width = 720;  // pixels of the render target
  int height = 1280;
  float dpi = 320;
  Rect safeArea{0, 0, 720, 1280};
  bool fullScreen = true;
};

class Application {
 public:
  static const std::string& PersistentDataPath();
  static const std::string& Identifier();
  static const std::string& ProductName();
  static int TargetFrameRate();
  static void SetTargetFrameRate(int fps);
  // Asks the frame loop to run the quit sequence and stop.
  static void Quit();
  static void OpenURL(const std::string& url);
  // Local wall-clock time (fixed in repeatable runs).
  static std::tm LocalNow();
  static ApplicationState& State();
};

class Screen {
 public:
  static int Width();
  static int Height();
  static float Dpi();
  static Rect SafeArea();
  // Changes the render resolution; the window or offscreen target follows.
  static void SetResolution(int width, int height, bool fullScreen);
  static ScreenState& State();
};

}  // namespace vindra
