#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/battle/interfaces/ICanAttacked.h"
#include "game/battle/interfaces/IEnemyInTunnel.h"
#include "game/battle/interfaces/IGetDistanWithExit.h"
#include "game/battle/interfaces/IGetPos.h"
#include "game/battle/interfaces/IGetTypeTerrain.h"
#include "game/battle/interfaces/IHeart.h"

namespace game {

class Enemy_Data_InObj;
class EnemyCannonAttacked;

// The enemy turret's facade: towers, the hero and items fight it through these answers.
// It stands still and counts as far from every exit.
class Sub_EnemyCannon : public engine::Behaviour,
                        public IHeart,
                        public IGetTypeTerrain,
                        public IEnemyInTunnel,
                        public ICanAttacked,
                        public IGetPos,
                        public IGetDistanWithExit {
 public:
  engine::Handle<Enemy_Data_InObj> enemyData;
  engine::Handle<EnemyCannonAttacked> enemyAttacked;
  bool isCannAttacked = true;

  void Awake() override;

  // Through the damage component; the terrain is not used.
  void AddHeart(TypeTerrain typeTerrain, float minusHeart) override;
  float GetHeart() override;
  TypeTerrain GetTypeTerrain() override;
  bool GetIsInTunnel() override { return false; }
  bool IsCanAttacked() override { return isCannAttacked; }
  void SetIsCanAttacked(bool can) { isCannAttacked = can; }
  engine::Vector3 GetPos(TypeGetPos typePos, engine::GameObject* objGetPos) override;
  int GetDistanWithExit() override { return 50000; }
  int GetIndexCurrent() override { return 200; }

 private:
  void Wire();
};

}  // namespace game
