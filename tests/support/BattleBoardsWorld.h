#pragma once

#include <string>

#include "FlowWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/TextMesh.h"
#include "game/foundation/store/DataController.h"
#include "game/heroes/Item_Data_InObj.h"
#include "game/heroes/Sub_Item.h"
#include "game/presentation/text/TextInObj.h"

// FlowWorld for the battle's HUD and boards: labels as a scene makes them, the play mode
// (campaign again after each test) and placeable battle items of the ids that stay on the map.
class BattleBoardsWorld : public FlowWorld {
 protected:
  void TearDown() override {
    if (game::DataController::Ins) game::DataController::Ins->modePlay = game::ModePlay::CAMPAIGN;
    FlowWorld::TearDown();
  }
  // A label on a mesh text, under the parent when one is given.
  static game::TextInObj* Label(const std::string& name, engine::GameObject* parent = nullptr) {
    auto* obj = engine::GameObject::Create(name);
    if (parent) obj->transform->SetParent(parent->transform);
    obj->AddComponent<engine::TextMesh>();
    return obj->AddComponent<game::TextInObj>();
  }
  static void Tournament(bool on) {
    if (!game::DataController::Ins) engine::GameObject::Create("DataController")->AddComponent<game::DataController>();
    game::DataController::Ins->modePlay = on ? game::ModePlay::TOURNAMENT : game::ModePlay::CAMPAIGN;
  }
  // "Test/Item" + id for items 1, 2, 7, 8 and 111.
  static void RegisterItemTemplates() {
    for (int id : {1, 2, 7, 8, 111})
      engine::Engine::RegisterTemplate("Test/Item" + std::to_string(id), [id](engine::GameObject& g) {
        g.AddComponent<game::Item_Data_InObj>()->indexToGetData = id;
        g.AddComponent<game::Sub_Item>();
      });
  }
};
