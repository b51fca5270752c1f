/*
 * Parses arbitrary text as a player script, checks the refusal message or the accepted steps, and
 * may then hand the script to a battle.
 */
#include <algorithm>
#include <cmath>

#include "FuzzWorld.h"
#include "game/battle/driver/BattleDriver.h"
#include "game/battle/driver/PlayerScript.h"
#include "game/scenes/Scenes.h"

// A player script, read as the battle driver reads one; with play, taken by a battle of
// map 2 and played for ten seconds.
int PlayerScriptFuzz(const uint8_t* data, size_t size) {
  fuzz::World world;
  std::string fault;
  const std::string text = fuzz::Text(data, size);
  std::optional<game::BattleDriver::PlayerScript> script = game::BattleDriver::PlayerScript::Parse(text, &fault);
  if (!script) {
    fuzz::Check(fault.rfind("line ", 0) == 0, "player script: a refusal without its line");
    return 0;
  }
  // The count starts at 1 because text without a newline is still one line: "a\nb" holds one
  // newline and gives 2, the highest line a step may name.
  const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  for (const auto& step : script->steps) {
    fuzz::Check(step.line >= 1 && step.line <= lines, "player script: a step outside the text");
    fuzz::Check(std::isfinite(step.at) && step.at >= 0.0, "player script: a step at no time");
  }
  if (fuzz::PlayAccepted()) {
    game::RegisterScenes();
    game::BattleDriver::Battle battle(world.Engine());
    if (!battle.Load(game::BattleDriver::BattleSetup(2, 1, 7), &fault)) {
      fuzz::Fail("player script: the battle does not load: " + fault);
      return 0;
    }
    // Accept may still turn down a script that parsed, and the run then ends without reporting a
    // failure.
    if (battle.Accept(*script, &fault)) battle.RunToEnd(10.0);
  }
  return 0;
}
