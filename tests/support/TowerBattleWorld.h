#pragma once

#include "TowerWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/battle/EndGame.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/battle/controller/ControlGamePlay.h"
#include "game/battle/placing/ObjPools.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/scenes/TowerTemplates.h"
#include "game/towers/control/Sub_Cannon.h"
#include "game/towers/panel/InfoCannonChoosed.h"

// A battle's money and tower pool with the tower templates: towers are placed from their
// template and come into play as placing would bring them.
class TowerBattleWorld : public TowerWorld {
 protected:
  void SetUp() override {
    TowerWorld::SetUp();
    game::EndGame::isEndGame = false;
    game::Sub_GamePlay::isAppearCannoned = false;
    game::InfoCannonChoosed::SetDataCannonChoosed(nullptr);
    game::TowerTemplates::RegisterTowerTemplates();
    engine::GameObject::Create("ControlGamePlay")->AddComponent<game::ControlGamePlay>();
    pools = engine::GameObject::Create("ObjCannonManager")->AddComponent<game::ObjCannonManager>();
    Frame();
    engine::Time::SetTimeScale(1.0f);
    game::Data_MoneyGame::SetMoney(5000);
  }
  static engine::GameObject* Place(int kind, engine::Vector3 pos = engine::Vector3(1, 2, 5)) {
    engine::GameObject* tower =
        engine::Engine::Instantiate(game::TowerTemplates::PathOf(kind), engine::Vector3(0, 0, 0));
    tower->GetComponent<game::Sub_Cannon>()->Appear(pos);
    return tower;
  }
  static int Money() { return game::Data_MoneyGame::GetMoney(); }
  // Whole frames covering the game-time seconds at the current time scale 1.
  void Seconds(float s) { Frames(static_cast<int>(s * 49.0f + 0.5f)); }

  game::ObjCannonManager* pools = nullptr;
};
