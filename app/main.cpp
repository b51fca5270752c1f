#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/demo/EngineDemo.h"
#include "engine/platform/Host.h"
#include "engine/sound/Audio.h"
#include "engine/storage/Settings.h"
#include "game/scenes/Scenes.h"

namespace {

void PrintUsage() {
  std::cout << "Usage: towerdefence [--demo] [--headless] [--frames N] [--screenshot FILE]\n"
               "  --demo             show the engine's demo scene instead of the game\n"
               "  --headless         run without a window\n"
               "  --frames N         stop after N frames\n"
               "  --screenshot FILE  run the frames off screen, then save the last one as a PNG\n";
}

}  // namespace

int main(int argc, char** argv) {
  engine::HostOptions options;
  bool demo = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--demo") {
      demo = true;
    } else if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--frames" && i + 1 < argc) {
      char* end = nullptr;
      long n = std::strtol(argv[++i], &end, 10);
      if (!end || *end != '\0' || n < 0) {
        std::cerr << "--frames needs a whole number of 0 or more\n";
        return 2;
      }
      options.frames = n;
    } else if (arg == "--screenshot" && i + 1 < argc) {
      options.screenshotPath = argv[++i];
      if (options.screenshotPath.empty()) {
        std::cerr << "--screenshot needs a file name\n";
        return 2;
      }
    } else if (arg == "--help" || arg == "-h") {
      PrintUsage();
      return 0;
    } else {
      std::cerr << "Unknown option: " << arg << "\n";
      PrintUsage();
      return 2;
    }
  }

  engine::Engine engine;
  engine::Settings::OpenFile(engine::Settings::DefaultPath());
  // Runs without a window stay silent; a window run plays sound when a device opens.
  engine::Audio::Init(options.headless || !options.screenshotPath.empty());
  if (demo) {
    engine::EngineDemo::Register();
    engine.LoadSceneImmediately(engine::EngineDemo::kSceneName);
  } else {
    game::RegisterScenes();
    engine.LoadSceneImmediately(game::kStartupScene);
  }
  engine::Host host(options);
  int code = host.Run(engine);
  engine::Settings::Close();
  return code;
}
