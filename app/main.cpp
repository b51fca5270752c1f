#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/demo/EngineDemo.h"
#include "engine/platform/Host.h"
#include "engine/sound/Audio.h"
#include "engine/storage/Settings.h"
#include "game/online/web/ServerAddress.h"
#include "game/scenes/FixtureMaps.h"
#include "game/scenes/Scenes.h"

int main(int argc, char** argv) {
  const app::ParsedCommandLine parsed = app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::cerr << "towerdefence: " << parsed.error << " (see --help)\n";
    return 2;
  }
  const app::CommandLine& options = parsed.options;
  if (options.help) {
    std::cout << app::Usage();
    return 0;
  }
  const bool screenshot = !options.host.screenshotPath.empty();
  if (!options.host.headless && !screenshot) {
    std::string problem;
    if (!engine::Host::CanShowWindow(problem)) {
      std::cerr << problem << "\n";
      return 1;
    }
  }
  if (options.seed) engine::Random::Seed(*options.seed);

  engine::Engine engine;
  // The game's scenes and maps are known before the store and the sound open, so a bad
  // --map is refused with nothing created.
  if (!options.demo) {
    game::RegisterScenes();
    std::string fault;
    if (options.map && !game::FixtureMaps::CheckBattleMap(*options.map, &fault)) {
      std::cerr << "towerdefence: --map " << *options.map << ": " << fault << "\n";
      return 2;
    }
  }
  engine::Settings::OpenFile(engine::Settings::DefaultPath());
  // Runs without a window stay silent; a window run plays sound when a device opens.
  engine::Audio::Init(options.host.headless || screenshot);
  if (options.demo) {
    engine::EngineDemo::Register();
    engine.LoadSceneImmediately(engine::EngineDemo::kSceneName);
  } else {
    // A player's run asks the game's server for the ad settings and the other games at once.
    game::ServerAddress::startsEmbedded = true;
    engine.LoadSceneImmediately(game::kStartupScene);
    std::string fault;
    if (options.map && !game::FixtureMaps::StartBattleOnMap(engine, *options.map, &fault)) {
      std::cerr << "towerdefence: --map " << *options.map << ": " << fault << "\n";
      engine::Settings::Close();
      return 2;
    }
  }
  engine::Host host(options.host);
  const int code = host.Run(engine);
  engine::Settings::Close();
  if (code == 0 && screenshot) {
    std::error_code ec;
    const auto written = std::filesystem::absolute(options.host.screenshotPath, ec);
    std::cout << "Screenshot written to " << (ec ? options.host.screenshotPath : written.string()) << "\n";
  }
  return code;
}
