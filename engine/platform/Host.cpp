/*
 * Runs the engine's frame loop in one of three ways: stepping without a window, stepping and then
 * saving one picture, or stepping inside an SDL window with input, painting and pacing. All three
 * advance the engine by the same fixed step and stop at the frame limit or once a quit is
 * requested. The window probe is separate from the window run: it starts SDL video, looks at the
 * driver it got and shuts video down again, so the run has to start SDL for itself.
 */
#include "engine/platform/Host.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/platform/SdlInput.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlPainter.h"

namespace engine {

namespace {
constexpr const char* kNoDisplayHint = "run with --headless, or --screenshot FILE to save a picture";
}  // namespace

bool Host::IsRealVideoDriver(const std::string& driver) { return driver != "offscreen" && driver != "dummy"; }

bool Host::CanShowWindow(std::string& problem) {
  auto isSet = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  // A variable that is set but empty counts as unset. A named SDL driver is enough to pass here,
  // but it still has to prove itself a real one below.
  if (!isSet("SDL_VIDEODRIVER") && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
    problem = std::string("No display is available (DISPLAY and WAYLAND_DISPLAY are not set); ") + kNoDisplayHint;
    return false;
  }
  // With only one kind of display named, ask SDL for that one alone, so an unreachable
  // display does not fall through to drivers that show nothing.
  if (!isSet("SDL_VIDEODRIVER") && isSet("DISPLAY") != isSet("WAYLAND_DISPLAY")) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, isSet("DISPLAY") ? "x11" : "wayland");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    problem = std::string("No display is available (") + SDL_GetError() + "); " + kNoDisplayHint;
    return false;
  }
  // The name is read and used for the message before video is shut down, because SDL has no
  // current driver after that.
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool real = driver && IsRealVideoDriver(driver);
  if (!real) {
    problem = std::string("No display is available (SDL video driver \"") + (driver ? driver : "none") + "\"); " +
              kNoDisplayHint;
  }
  // Balances the start above on both outcomes, so the probe leaves no video subsystem running
  // behind it.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return real;
}

int Host::Run(Engine& engine) {
  // A screenshot path wins over the headless flag.
  if (!options_.screenshotPath.empty()) return RunScreenshot(engine);
  return options_.headless ? RunHeadless(engine) : RunWindow(engine);
}

int Host::RunHeadless(Engine& engine) {
  for (long i = 0; options_.frames == 0 || i < options_.frames; ++i) {
    engine.Step(Engine::kFrameSeconds);
    if (Application::IsQuitRequested()) break;
  }
  return 0;
}

int Host::RunScreenshot(Engine& engine) {
  // The size is set before the first step, so the frames are built for the same size they are
  // painted at.
  Screen::SetSize(options_.windowWidth, options_.windowHeight);
  // Zero means "until quit" in the other runs, but here it becomes one frame, since the picture is
  // taken only after the loop ends.
  const long frames = options_.frames > 0 ? options_.frames : 1;
  for (long i = 0; i < frames; ++i) {
    engine.Step(Engine::kFrameSeconds);
    if (Application::IsQuitRequested()) break;
  }
  if (!SdlPainter::RenderToPng(Graphics::LastDrawList(), Screen::Width(), Screen::Height(), options_.screenshotPath)) {
    Log::Error("The screenshot \"" + options_.screenshotPath + "\" could not be written");
    return 1;
  }
  Log::Info("Screenshot written to " + options_.screenshotPath);
  return 0;
}

int Host::RunWindow(Engine& engine) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error(std::string("No display is available (") + SDL_GetError() + "); " + kNoDisplayHint);
    return 1;
  }
  // Without a display SDL falls back to drivers that show nothing: a window there would run
  // unseen for ever.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || !IsRealVideoDriver(driver)) {
    Log::Error(std::string("No display is available (SDL video driver \"") + (driver ? driver : "none") + "\"); " +
               kNoDisplayHint);
    SDL_Quit();
    return 1;
  }
  SDL_Window* window =
      SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.windowWidth,
                       options_.windowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
  if (!window) {
    Log::Error(std::string("No window could be opened (") + SDL_GetError() + "); use --headless");
    SDL_Quit();
    return 1;
  }
  // Landscape: the window may shrink, but never below a small 16:9 size.
  SDL_SetWindowMinimumSize(window, 480, 270);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  // The software renderer is the fallback for machines where no accelerated one can be created.
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    Log::Error(std::string("No renderer for the window (") + SDL_GetError() + "); use --headless");
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 1;
  }

  // The inner block ends the painter's life before the renderer it was given is destroyed below.
  int code = 0;
  {
    SdlPainter painter(renderer);
    using clock = std::chrono::steady_clock;
    const auto frameLength =
        std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(Engine::kFrameSeconds));
    auto next = clock::now();
    for (long i = 0; options_.frames == 0 || i < options_.frames; ++i) {
      SDL_Event ev;
      int winW = 0, winH = 0, pixW = 0, pixH = 0;
      // Window size and output size in pixels can differ on a scaled display, so input gets both.
      // If the output size can't be read, the two are taken as equal.
      SDL_GetWindowSize(window, &winW, &winH);
      if (SDL_GetRendererOutputSize(renderer, &pixW, &pixH) != 0) {
        pixW = winW;
        pixH = winH;
      }
      while (SDL_PollEvent(&ev)) {
        FeedSdlInput(ev, winW, winH, pixW, pixH);
        // A quit only raises a request here: the current frame is still stepped and painted, and
        // the loop ends at the check after it.
        if (ev.type == SDL_QUIT) Application::Quit();
        if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
          engine.SetApplicationPaused(true);
        if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
          engine.SetApplicationPaused(false);
      }
      int w = 0, h = 0;
      // Asked again after the events, as handling them may have brought a new window size.
      if (SDL_GetRendererOutputSize(renderer, &w, &h) == 0) Screen::SetSize(w, h);
      engine.Step(Engine::kFrameSeconds);
      painter.Paint(Graphics::LastDrawList(), Screen::Width(), Screen::Height());
      SDL_RenderPresent(renderer);
      if (Application::IsQuitRequested()) break;
      // The deadline moves on by whole frame lengths instead of restarting from the current time,
      // so small oversleeps do not add up. With frames of about 20 ms, a loop 60 ms late runs some
      // frames without sleeping until it has caught up; past five frames, about 102 ms, the lost
      // time is dropped.
      next += frameLength;
      auto now = clock::now();
      if (next > now) {
        std::this_thread::sleep_until(next);
      } else if (now - next > frameLength * 5) {
        next = now;  // fell far behind: do not try to catch up with a burst of frames
      }
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return code;
}

}  // namespace engine
