#pragma once

#include "engine/core/Object.h"
#include "game/enemies/unit/Sub_Enemy.h"

namespace game::Enemy {
class Enemy_BossAttackRoket;
}

namespace game {

// The facade of the rocket and laser boss: the body and its two parts come into play
// together on one lane and point, and the rocket gun's clock starts again.
class Sub_EnemyLazerRoket : public Sub_Enemy {
 public:
  engine::Handle<Enemy::Enemy_BossAttackRoket> attackRocket;
  engine::Handle<Sub_Enemy> sub_EnemyLeft;
  engine::Handle<Sub_Enemy> sub_EnemyRight;

  void Awake() override;

 protected:
  void AppearEnemy1(int indexPosInLisToMove, std::shared_ptr<IntityPath> intityPathToMove,
                    bool isAppearFromFly) override;
};

}  // namespace game
