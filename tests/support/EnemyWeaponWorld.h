#pragma once

#include <string>

#include "TowerWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/CheckLisEnemy.h"
#include "game/battle/controller/ControlGamePlay.h"
#include "game/battle/interfaces/IGetDamage.h"
#include "game/battle/interfaces/ILockCannon.h"
#include "game/foundation/store/Data_MoneyGame.h"

// A shot or zone on the bullet layer that enemies and turrets read when they touch it.
class ShotSource : public engine::Behaviour, public game::IGetDamage {
 public:
  game::TypeDamageAttack kind = game::TypeDamageAttack::pk_Heart;
  float amount = 0;
  game::TypeTerrain terrain{true, true, true};
  float GetDamage(engine::GameObject*) override { return amount; }
  game::TypeDamageAttack GetTypeDamageAttack() override { return kind; }
  game::TypeTerrain GetTypeTerrain() override { return terrain; }
};

// A tower stand-in on the tower layer that counts how often it was armed for a lock.
class LockableTower : public PlainTarget, public game::ILockCannon {
 public:
  int armed = 0;
  void LockThis() override { ++armed; }
};

// The battle scene's name, the controller (money and hearts), the live list, and towers
// and shots placed by the test.
class EnemyWeaponWorld : public TowerWorld {
 protected:
  void SetUp() override {
    TowerWorld::SetUp();
    engine::Time::SetTimeScale(1);
    engine::Engine::RegisterScene("PlayGame", [] {});
    engine::Engine::LoadScene("PlayGame");
    Frame();
    game::CheckLisEnemy::lisEnemyOn.clear();
    engine::GameObject::Create("CheckLisEnemy")->AddComponent<game::CheckLisEnemy>();
    engine::GameObject::Create("ControlGamePlay")->AddComponent<game::ControlGamePlay>();
    game::ControlGamePlay::heart = 20;
    game::Data_MoneyGame::SetMoney(100);
  }
  void TearDown() override {
    engine::Time::SetTimeScale(1);
    game::CheckLisEnemy::lisEnemyOn.clear();
    TowerWorld::TearDown();
  }

  static LockableTower* Tower(engine::Vector3 pos, float heart = 1000, const std::string& name = "Tower") {
    engine::GameObject* obj = engine::GameObject::Create(name);
    obj->transform->SetPosition(pos);
    obj->SetLayer(game::Static_Function::GetNameToLayer(game::TypeLayer::Cannon));
    obj->AddComponent<engine::CircleCollider2D>()->SetRadius(0.2f);
    LockableTower* t = obj->AddComponent<LockableTower>();
    t->heart = heart;
    return t;
  }
  static ShotSource* Shot(engine::Vector3 pos, float amount,
                          game::TypeDamageAttack kind = game::TypeDamageAttack::pk_Heart, float radius = 0.1f) {
    engine::GameObject* obj = engine::GameObject::Create("Shot");
    obj->transform->SetPosition(pos);
    obj->SetLayer(game::Static_Function::GetNameToLayer(game::TypeLayer::BulletCannon));
    obj->AddComponent<engine::CircleCollider2D>()->SetRadius(radius);
    ShotSource* s = obj->AddComponent<ShotSource>();
    s->amount = amount;
    s->kind = kind;
    return s;
  }
};
