#pragma once

#include <filesystem>
#include <string>

#include "FlowWorld.h"
#include "engine/storage/Settings.h"
#include "game/battle/driver/BattleDriver.h"
#include "game/presentation/guide/Sub_Talk.h"
#include "game/scenes/Scenes.h"

// FlowWorld with the game's scenes registered, the map-screen tutorial done, map 1's story
// seen once and a battle driver on the world's engine, for whole battles played from a
// player script.
class BattleWorld : public FlowWorld {
 protected:
  void SetUp() override {
    FlowWorld::SetUp();
    FinishMapTutorial();
    // Map 1's story has played once on this store: its skip button shows, and the driver
    // taps it unless a setup plays the first play.
    engine::Settings::SetInt(game::LoadSceenWhenFirstPlay::kKeyPlayed, 1);
    game::RegisterScenes();
    battle_ = std::make_unique<game::BattleDriver::Battle>(World());
  }
  void TearDown() override {
    battle_.reset();
    FlowWorld::TearDown();
  }
  game::BattleDriver::Battle& Driver() { return *battle_; }
  // A campaign battle on a map, reached from the map screen.
  static game::BattleDriver::BattleSetup Setup(int map, int difficulty, uint32_t seed) {
    game::BattleDriver::BattleSetup setup;
    setup.map = map;
    setup.difficulty = difficulty;
    setup.seed = seed;
    return setup;
  }

  // A player script kept beside the test source that names it.
  static std::string ScriptBeside(const char* testFile, const std::string& name) {
    return (std::filesystem::path(testFile).parent_path() / name).string();
  }

 private:
  std::unique_ptr<game::BattleDriver::Battle> battle_;
};
