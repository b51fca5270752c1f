#pragma once

#include <string>

namespace engine {

class Engine;

struct HostOptions {
  bool headless = false;
  // Stop after this many frames; 0 runs until quit.
  long frames = 0;
  std::string title = "Tower Defence";
  int windowWidth = 1280;
  int windowHeight = 720;
  // When set: run the frames without a window (at least one), paint the last one off
  // screen at the window size and write it to this PNG, then stop.
  std::string screenshotPath;
};

// Drives the engine's frame loop at a fixed 49 frames a second: in a window (SDL) or
// headless. Each frame advances the game by exactly 1/49 s whatever the display does;
// the window run sleeps to keep pace, the headless run goes as fast as it can.
//
// The window run sets the screen size from the window before every frame and paints the
// frame's draw list after it; the headless run keeps the 1280 x 720 default and only
// records the draw list.
class Host {
 public:
  explicit Host(HostOptions options) : options_(std::move(options)) {}
  // Returns the process exit code. A window run without a display (SDL could only pick a
  // driver that shows nothing) logs one line pointing to --headless and returns 1.
  int Run(Engine& engine);
  // False for SDL's drivers that draw nowhere ("offscreen", "dummy").
  static bool IsRealVideoDriver(const std::string& driver);
  // Whether a window can be shown: SDL_VIDEODRIVER names a driver, or DISPLAY or
  // WAYLAND_DISPLAY is set, and SDL's video starts on a real driver. Otherwise false with
  // the one line to tell the player (ask before starting anything else, so it stays the
  // only line).
  static bool CanShowWindow(std::string& problem);

 private:
  int RunHeadless(Engine& engine);
  int RunWindow(Engine& engine);
  int RunScreenshot(Engine& engine);
  HostOptions options_;
};

}  // namespace engine
