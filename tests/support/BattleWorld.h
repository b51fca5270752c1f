#pragma once

#include <filesystem>
#include <string>

#include "FlowWorld.h"
#include "game/battle/driver/BattleDriver.h"
#include "game/scenes/Scenes.h"

// FlowWorld with the game's scenes registered, the map-screen tutorial done and a battle
// driver on the world's engine, for whole battles played from a player script.
class BattleWorld : public FlowWorld {
 protected:
  void SetUp() override {
    FlowWorld::SetUp();
    FinishMapTutorial();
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
