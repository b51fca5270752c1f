#pragma once

namespace game {

// Registers the game's scenes and templates with the current engine.
void RegisterScenes();

// Registers a template for every accepted map file of the assets: "Map/MapNormal/Map" + n
// and "Map/MapNormalBranch/Map" + n; returns how many campaign maps.
int RegisterMapTemplates();

// The scene the executable starts in.
inline constexpr const char* kStartupScene = "Startup";

}  // namespace game
