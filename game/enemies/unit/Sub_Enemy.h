#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/battle/interfaces/IAppearEnemy.h"
#include "game/battle/interfaces/ICanAttacked.h"
#include "game/battle/interfaces/IEnemyInTunnel.h"
#include "game/battle/interfaces/IGetDistanWithExit.h"
#include "game/battle/interfaces/IGetPos.h"
#include "game/battle/interfaces/IGetTypeTerrain.h"
#include "game/battle/interfaces/IHeart.h"

namespace game {

class Enemy_Appear_Parent;
class Enemy_Attacked_Parent;
class Enemy_Data_InObj;
class Enemy_Move_Parent;

// The enemy's facade: answers the battle interfaces for the whole unit.
class Sub_Enemy : public engine::Behaviour,
                  public IHeart,
                  public IAppearEnemy,
                  public IGetTypeTerrain,
                  public IEnemyInTunnel,
                  public ICanAttacked,
                  public IGetPos,
                  public IGetDistanWithExit {
 public:
  engine::Handle<Enemy_Data_InObj> enemyData;
  engine::Handle<Enemy_Appear_Parent> enemyAppear;
  engine::Handle<Enemy_Attacked_Parent> enemyAttacked;
  engine::Handle<Enemy_Move_Parent> enemyMove;
  // The object has no walker of its own and uses its parent's (a part of a larger enemy).
  bool isScriptMoveFromParent = false;
  bool isCannAttacked = true;

  void Awake() override;

  // Applied through the damage handler, times the time scale, when the terrains share a flag.
  void AddHeart(TypeTerrain typeTerrain, float minusHeart) override;
  float GetHeart() override;
  void AppearEnemy(int indexPosInLisToMove, std::shared_ptr<IntityPath> intityPathToMove,
                   bool isAppearFromFly) override;
  TypeTerrain GetTypeTerrain() override;
  // Inside a tunnel zone or within the first 500 points of its lane.
  bool GetIsInTunnel() override;
  bool IsCanAttacked() override { return isCannAttacked; }
  void SetIsCanAttacked(bool can) { isCannAttacked = can; }
  // The walker's next aim point for posMoveNext when the walker is the object's own; else
  // the current position.
  engine::Vector3 GetPos(TypeGetPos typePos, engine::GameObject* objGetPos) override;
  int GetDistanWithExit() override;
  int GetIndexCurrent() override;

 protected:
  virtual void AppearEnemy1(int indexPosInLisToMove, std::shared_ptr<IntityPath> intityPathToMove,
                            bool isAppearFromFly);
  // Pooled objects wake only when they first appear, so every answer wires on demand.
  void Wire();
  bool wired_ = false;
};

}  // namespace game
