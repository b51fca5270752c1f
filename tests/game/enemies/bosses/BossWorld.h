#pragma once

#include <string>
#include <vector>

#include "TowerWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/scenes/BossTemplates.h"
#include "game/scenes/EffectTemplates.h"
#include "game/scenes/EnemyRoleTemplates.h"
#include "game/scenes/EnemyTemplates.h"

// The enemy, turret and boss templates registered, a camera over the battle view, and
// towers that bosses can aim at.
class BossWorld : public TowerWorld {
 protected:
  void SetUp() override {
    TowerWorld::SetUp();
    game::EnemyTemplates::RegisterEnemyTemplates();
    game::EnemyRoleTemplates::RegisterTurretTemplate();
    game::BossTemplates::RegisterBossTemplates();
  }
  void TearDown() override {
    game::Sub_GamePlay::acWhenNewWaveForBossMap30 = nullptr;
    TowerWorld::TearDown();
  }
  static engine::Camera* MakeCamera() {
    engine::GameObject* obj = engine::GameObject::Create("Main Camera");
    obj->transform->SetPosition({0, 0, -10});
    auto* cam = obj->AddComponent<engine::Camera>();
    cam->SetOrthographicSize(5.4f);
    return cam;
  }
  // A tower on the tower layer with a tiny collider, so distances are to its centre.
  static PlainTarget* MakeTower(engine::Vector3 pos, const std::string& name = "Tower") {
    PlainTarget* t = MakeTarget(pos, name);
    t->heart = 5000;
    t->gameObject->SetLayer(game::Static_Function::GetNameToLayer(game::TypeLayer::Cannon));
    t->gameObject->AddComponent<engine::CircleCollider2D>()->SetRadius(0.001f);
    return t;
  }
  static double Now() { return engine::Time::GameTimeAsDouble(); }
};
