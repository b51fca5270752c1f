/*
 * Brings a boss made of three units into play as one: the body appears first, then each part that
 * still exists follows with the same index, lane and fly flag, and last the rocket gun's
 * appearance delay is set to 0.
 */
#include "game/enemies/bosses/Sub_EnemyLazerRoket.h"

#include "engine/core/GameObject.h"
#include "game/enemies/bosses/Enemy_BossAttackRoket.h"

namespace game {

void Sub_EnemyLazerRoket::Awake() {
  Sub_Enemy::Awake();
  if (!attackRocket) attackRocket = gameObject->GetComponent<Enemy::Enemy_BossAttackRoket>();
}

void Sub_EnemyLazerRoket::AppearEnemy1(int indexPosInLisToMove, std::shared_ptr<IntityPath> intityPathToMove,
                                       bool isAppearFromFly) {
  Sub_Enemy::AppearEnemy1(indexPosInLisToMove, intityPathToMove, isAppearFromFly);
  // The parts walk with the body: they take the same lane and point.
  for (const engine::Handle<Sub_Enemy>& part : {sub_EnemyLeft, sub_EnemyRight}) {
    // A missing part is skipped, and the rest still appear.
    if (Sub_Enemy* p = part.Get()) p->AppearEnemy(indexPosInLisToMove, intityPathToMove, isAppearFromFly);
  }
  if (Enemy::Enemy_BossAttackRoket* rocket = attackRocket.Get()) rocket->timeDelayAttackWhenAppear = 0;
}

}  // namespace game
