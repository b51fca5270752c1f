#pragma once

#include "FlowWorld.h"
#include "game/scenes/Scenes.h"

// FlowWorld with the game's scenes registered and the map-screen tutorial done, so the
// scenes can be walked from the start-up scene as a player walks them.
class SceneWorld : public FlowWorld {
 protected:
  void SetUp() override {
    FlowWorld::SetUp();
    FinishMapTutorial();
    game::RegisterScenes();
  }
};
