#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "BattleWorld.h"
#include "game/battle/driver/BattleDriver.h"
#include "game/battle/driver/PlayerScript.h"

// A whole battle of a shipped map played from a player script kept in this folder.
class ShippedBattle : public BattleWorld {
 protected:
  static std::string ScriptHere(const std::string& name) { return ScriptBeside(__FILE__, name); }

  // Loads the battle and takes the script of this folder; a refusal fails the test.
  void Begin(const game::BattleDriver::BattleSetup& setup, const std::string& scriptFile) {
    std::string fault;
    auto script = game::BattleDriver::PlayerScript::Load(ScriptHere(scriptFile), &fault);
    ASSERT_TRUE(script) << fault;
    ASSERT_TRUE(Driver().Load(setup, &fault)) << fault;
    ASSERT_TRUE(Driver().Accept(*script, &fault)) << scriptFile << ": " << fault;
  }

  // A setup owning the tower kinds the shipped scripts build, at their first level.
  static game::BattleDriver::BattleSetup OwnedSetup(int map, int difficulty, uint32_t seed, bool branch = false) {
    game::BattleDriver::BattleSetup setup = Setup(map, difficulty, seed);
    setup.mapBranch = branch;
    for (int kind = 1; kind <= 10; ++kind) setup.towerLevels[kind] = 0;
    return setup;
  }
};
