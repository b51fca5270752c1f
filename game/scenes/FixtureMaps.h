#pragma once

#include <string>

#include "engine/core/Engine.h"

// The test maps of the bosses (30, 54 and 55), which the campaign does not reach: they are
// registered only for a battle started on one of them, so the map screen never counts them.
namespace game::FixtureMaps {

inline const std::string kFolder = "map/Fixture";

// Registers every map of kFolder as the campaign map of its number; returns how many.
int RegisterFixtureMaps();
// The fixture maps registered, whether a battle can start on the map: false, with the
// reason, for a map without a template. Asked before anything is opened for the run.
bool CheckBattleMap(int map, std::string* fault);
// The fixture maps registered; once the start-up has handed over to the title, the battle
// of the map is loaded, as the map screen's play button would start it. False, with the
// reason, for a map without a template.
bool StartBattleOnMap(engine::Engine& engine, int map, std::string* fault);

}  // namespace game::FixtureMaps
