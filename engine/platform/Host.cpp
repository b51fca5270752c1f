#include "engine/platform/Host.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"

namespace engine {

int Host::Run(Engine& engine) { return options_.headless ? RunHeadless(engine) : RunWindow(engine); }

int Host::RunHeadless(Engine& engine) {
  for (long i = 0; options_.frames == 0 || i < options_.frames; ++i) {
    engine.Step(Engine::kFrameSeconds);
    if (Application::IsQuitRequested()) break;
  }
  return 0;
}

int Host::RunWindow(Engine& engine) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error(std::string("No window could be opened (") + SDL_GetError() + "); use --headless");
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options_.windowWidth, options_.windowHeight,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
  if (!window) {
    Log::Error(std::string("No window could be opened (") + SDL_GetError() + "); use --headless");
    SDL_Quit();
    return 1;
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);

  using clock = std::chrono::steady_clock;
  const auto frameLength = std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(Engine::kFrameSeconds));
  auto next = clock::now();
  for (long i = 0; options_.frames == 0 || i < options_.frames; ++i) {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
      if (ev.type == SDL_QUIT) Application::Quit();
      if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.SetApplicationPaused(true);
      if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.SetApplicationPaused(false);
    }
    engine.Step(Engine::kFrameSeconds);
    if (renderer) {
      SDL_SetRenderDrawColor(renderer, 24, 28, 36, 255);
      SDL_RenderClear(renderer);
      SDL_RenderPresent(renderer);
    }
    if (Application::IsQuitRequested()) break;
    next += frameLength;
    auto now = clock::now();
    if (next > now) {
      std::this_thread::sleep_until(next);
    } else if (now - next > frameLength * 5) {
      next = now;  // fell far behind: do not try to catch up with a burst of frames
    }
  }
  if (renderer) SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

}  // namespace engine
