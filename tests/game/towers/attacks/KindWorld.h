#pragma once

#include <string>

#include "TowerWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/EndGame.h"
#include "game/battlefield/walls/WallNotGunOver.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/scenes/TowerTemplates.h"
#include "game/towers/control/Sub_Cannon.h"
#include "game/towers/targeting/Cannon_FindChooseTargetAttack_Base.h"
#include "game/towers/turning/Cannon_RotateToTarget_Base.h"
#include "game/towers/unit/Cannon_Data_InObj.h"

// The real tower templates, a tower placed and in play, fire-stopping walls, and enemies
// that fly or walk. A tower built with its own choice and turning off is driven by hand.
class KindWorld : public TowerWorld {
 protected:
  void SetUp() override {
    TowerWorld::SetUp();
    game::EndGame::isEndGame = false;
    game::TowerTemplates::RegisterTowerTemplates();
  }

  engine::GameObject* Tower(int kind, engine::Vector3 pos, int level = 0, bool byHand = true) {
    engine::GameObject* tower =
        engine::Engine::Instantiate(game::TowerTemplates::PathOf(kind), engine::Vector3(0, 0, 0));
    tower->GetComponent<game::Sub_Cannon>()->Appear(pos);
    if (level > 0) tower->GetComponent<game::Sub_Cannon>()->Setlevel(level);
    data = tower->GetComponent<game::Cannon::Cannon_Data_InObj>();
    if (byHand) {
      tower->GetComponent<game::Cannon::Cannon_FindChooseTargetAttack_Base>()->SetEnabled(false);
      tower->GetComponent<game::Cannon::Cannon_RotateToTarget_Base>()->SetEnabled(false);
    }
    return tower;
  }

  // A wall across the line from a to b at its middle, one unit long.
  static game::WallNotGunOver* Wall(engine::Vector3 at, engine::Vector2 size = {0.1f, 1.0f}) {
    engine::GameObject* obj = engine::GameObject::Create("Wall");
    obj->SetLayer(game::Static_Function::GetNameToLayer(game::TypeLayer::WallNotGunThrough));
    obj->transform->SetPosition(at);
    obj->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    auto* sr = obj->AddComponent<engine::SpriteRenderer>();
    sr->SetEnabled(false);
    auto* wall = obj->AddComponent<game::WallNotGunOver>();
    wall->srWall = sr;
    return wall;
  }

  static PlainTarget* Flyer(engine::Vector3 pos) {
    PlainTarget* t = MakeEnemy(pos);
    t->terrain = {false, false, true};
    return t;
  }

  static PlainTarget* Tough(PlainTarget* t) {
    t->heart = 1e9f;
    return t;
  }

  // The attack call the turning part makes each frame while the tower faces its target.
  template <class Attack>
  void Fire(Attack* attack, PlainTarget* target, int frames) {
    for (int i = 0; i < frames; ++i) {
      data->SetObjTarget(target ? target->gameObject : nullptr);
      attack->Attack();
      Frame();
    }
  }

  static engine::GameObject* ChildNamed(engine::GameObject* obj, const std::string& name) {
    for (engine::Transform* t : obj->transform->Children()) {
      if (t->gameObject->Name() == name) return t->gameObject;
      if (engine::GameObject* deeper = ChildNamed(t->gameObject, name)) return deeper;
    }
    return nullptr;
  }

  game::Cannon::Cannon_Data_InObj* data = nullptr;
};
