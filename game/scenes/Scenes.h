#pragma once

namespace game {

// Registers the game's scenes and templates with the current engine.
void RegisterScenes();

// The scene the executable starts in.
inline constexpr const char* kStartupScene = "Startup";

}  // namespace game
