#pragma once

#include <string>

#include "GameWorld.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/interfaces/ICanAttacked.h"
#include "game/battle/interfaces/IEnemyInTunnel.h"
#include "game/battle/interfaces/IGetDistanWithExit.h"
#include "game/battle/interfaces/IGetTypeTerrain.h"
#include "game/battle/interfaces/IHeart.h"
#include "game/foundation/geometry/Static_Function.h"

// A plain unit that towers can aim at: hearts, a terrain, a tunnel flag and whether it
// may be attacked, all set by the test.
class PlainTarget : public engine::Behaviour,
                    public game::IHeart,
                    public game::ICanAttacked,
                    public game::IEnemyInTunnel,
                    public game::IGetTypeTerrain,
                    public game::IGetDistanWithExit {
 public:
  float heart = 100.0f;
  bool canAttacked = true;
  bool inTunnel = false;
  game::TypeTerrain terrain{true, false, false};
  float damageTaken = 0.0f;
  int distanWithExit = 1000;

  void AddHeart(game::TypeTerrain, float minusHeart) override {
    heart += minusHeart;
    if (minusHeart < 0.0f) damageTaken -= minusHeart;
  }
  float GetHeart() override { return heart; }
  bool IsCanAttacked() override { return canAttacked; }
  bool GetIsInTunnel() override { return inTunnel; }
  game::TypeTerrain GetTypeTerrain() override { return terrain; }
  int GetDistanWithExit() override { return distanWithExit; }
  int GetIndexCurrent() override { return 0; }
};

// The battle's statics as at program start, and plain targets.
class TowerWorld : public GameWorld {
 protected:
  static PlainTarget* MakeTarget(engine::Vector3 pos, const std::string& name = "Target") {
    engine::GameObject* obj = engine::GameObject::Create(name);
    obj->transform->SetPosition(pos);
    return obj->AddComponent<PlainTarget>();
  }
  // A plain target that the physics queries find on a layer (the enemies' by default).
  static PlainTarget* MakeEnemy(engine::Vector3 pos, game::TypeLayer layer = game::TypeLayer::Enemy,
                                const std::string& name = "Enemy") {
    PlainTarget* t = MakeTarget(pos, name);
    t->gameObject->SetLayer(game::Static_Function::GetNameToLayer(layer));
    t->gameObject->AddComponent<engine::CircleCollider2D>()->SetRadius(0.1f);
    return t;
  }
};
