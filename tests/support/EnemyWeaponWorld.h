#pragma once

#include <memory>
#include <string>
#include <vector>

#include "TowerWorld.h"
#include "engine/codecs/Json.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/CheckLisEnemy.h"
#include "game/battle/Sub_InforEnemy.h"
#include "game/battle/controller/ControlGamePlay.h"
#include "game/battle/interfaces/IGetDamage.h"
#include "game/battle/interfaces/ILockCannon.h"
#include "game/battlefield/map/MapTemplate.h"
#include "game/battlefield/roads/IntityPath.h"
#include "game/battlefield/roads/RoundController.h"
#include "game/enemies/Enemy_Move_Parent.h"
#include "game/enemies/unit/Enemy_Appear_Parent.h"
#include "game/enemies/waves/CallEnemyAppear.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/scenes/EnemyTemplates.h"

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
    auto* control = engine::GameObject::Create("ControlGamePlay")->AddComponent<game::ControlGamePlay>();
    Frame();
    // The test sends its own enemies: the map's wave list is never handed over.
    control->CancelInvoke("AppearEnemyAuto");
    game::ControlGamePlay::heart = 20;
    game::Data_MoneyGame::SetMoney(100);
  }
  void TearDown() override {
    engine::Time::SetTimeScale(1);
    game::CheckLisEnemy::lisEnemyOn.clear();
    game::Enemy_Move_Parent::ResetForBattle();
    TowerWorld::TearDown();
  }

  // The enemy templates, the wave spawner with its pools and the information strip, which
  // lists every extra enemy requested during play.
  void Spawner() {
    game::Enemy_Move_Parent::ResetForBattle();
    game::EnemyTemplates::RegisterEnemyTemplates();
    // The pools are set up when the spawner wakes, so it wakes with its templates.
    engine::GameObject* holder = engine::GameObject::Create("CallEnemyAppear");
    holder->SetActive(false);
    holder->AddComponent<game::CallEnemyAppear>()->lisPrefabEnemys = game::EnemyTemplates::PrefabLists();
    holder->SetActive(true);
    infor = engine::GameObject::Create("Sub_InforEnemy")->AddComponent<game::Sub_InforEnemy>();
    Frame();
  }
  // The extra enemies requested so far, by id.
  const std::vector<int>& Extras() const { return infor->lisEnemyAdded; }

  // A battle map built from its JSON, with its road registry.
  static void FixtureMap(const char* json) {
    game::RoundController::instan.Reset();
    auto value = engine::Json::Parse(json);
    std::string fault;
    auto map = game::MapTemplate::FromJson(value.value_or(engine::JsonValue()), &fault);
    ASSERT_TRUE(map.has_value()) << fault;
    engine::Engine::RegisterTemplate("test/EnemyFixture",
                                     [m = *map](engine::GameObject& root) { game::MapTemplate::Build(m, root); });
    engine::Engine::Instantiate("test/EnemyFixture");
  }
  // A straight lane of n points along x.
  static std::shared_ptr<game::IntityPath> Lane(int points, game::TypeRoadDraw kind = game::TypeRoadDraw::land) {
    auto pos = std::make_shared<std::vector<engine::Vector3>>();
    for (int i = 0; i < points; ++i) pos->push_back({i * 0.001f, 0, 0});
    auto none = std::make_shared<std::vector<int>>();
    return std::make_shared<game::IntityPath>(1 << 30, pos, std::make_shared<std::vector<float>>(points, 0.0f), none,
                                              none, none, none, none, nullptr, 0, kind,
                                              game::TypeLevelEnemyToCheckRoadMove(), false);
  }
  // An enemy of the id made from its template and made ready to play, standing at pos
  // without a walk.
  static engine::GameObject* ReadyEnemy(int id, engine::Vector3 pos = {}) {
    engine::GameObject* obj = game::CallEnemyAppear::CreatNewObjOff(game::EnemyTemplates::PathOf(id));
    obj->GetComponent<game::Enemy_Appear_Parent>()->AppearSetUp();
    obj->transform->SetPosition(pos);
    if (auto* move = obj->GetComponent<game::Enemy_Move_Parent>()) move->isStartMove = false;
    return obj;
  }

  game::Sub_InforEnemy* infor = nullptr;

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
