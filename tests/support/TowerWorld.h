#pragma once

#include <string>

#include "GameWorld.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "game/battle/interfaces/ICanAttacked.h"
#include "game/battle/interfaces/IEnemyInTunnel.h"
#include "game/battle/interfaces/IGetTypeTerrain.h"
#include "game/battle/interfaces/IHeart.h"

// A plain unit that towers can aim at: hearts, a terrain, a tunnel flag and whether it
// may be attacked, all set by the test.
class PlainTarget : public engine::Behaviour,
                    public game::IHeart,
                    public game::ICanAttacked,
                    public game::IEnemyInTunnel,
                    public game::IGetTypeTerrain {
 public:
  float heart = 100.0f;
  bool canAttacked = true;
  bool inTunnel = false;
  game::TypeTerrain terrain{true, false, false};
  float damageTaken = 0.0f;

  void AddHeart(game::TypeTerrain, float minusHeart) override {
    heart += minusHeart;
    if (minusHeart < 0.0f) damageTaken -= minusHeart;
  }
  float GetHeart() override { return heart; }
  bool IsCanAttacked() override { return canAttacked; }
  bool GetIsInTunnel() override { return inTunnel; }
  game::TypeTerrain GetTypeTerrain() override { return terrain; }
};

// The battle's statics as at program start, and plain targets.
class TowerWorld : public GameWorld {
 protected:
  static PlainTarget* MakeTarget(engine::Vector3 pos, const std::string& name = "Target") {
    engine::GameObject* obj = engine::GameObject::Create(name);
    obj->transform->SetPosition(pos);
    return obj->AddComponent<PlainTarget>();
  }
};
