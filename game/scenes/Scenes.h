#pragma once

namespace game {

// Registers the game's scenes and templates with the current engine.
void RegisterScenes();

// Registers a template under "Map/MapNormal/Map" + n for every campaign map file of the
// assets ("map/MapNormal/Map" + n); returns how many.
int RegisterMapTemplates();

// The scene the executable starts in.
inline constexpr const char* kStartupScene = "Startup";

}  // namespace game
