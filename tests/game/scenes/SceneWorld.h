#pragma once

#include <string>

#include "FlowWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/campaign/buttons/MapToSelect.h"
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
  // The map screen's button of map n, when it is shown.
  static game::SeleceMap::MapToSelect* MapButton(int map) {
    engine::GameObject* obj = engine::Engine::Find("BtnMap" + std::to_string(map));
    return obj ? obj->GetComponent<game::SeleceMap::MapToSelect>() : nullptr;
  }
  // Where a player taps the box of a difficulty (1 to 3) of map n; the origin when the
  // screen shows no such box.
  static engine::Vector3 MapBox(int map, int difficulty) {
    game::SeleceMap::MapToSelect* button = MapButton(map);
    game::SeleceMap::DisplayStarInMapSelect* group = button ? button->displayStarScript.Get() : nullptr;
    game::DisplayNumberStar* box =
        group ? group->arrDisplayNumberStar[static_cast<size_t>(difficulty - 1)].Get() : nullptr;
    return box ? box->transform->Position() : engine::Vector3{};
  }
};
