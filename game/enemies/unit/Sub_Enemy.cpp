/*
 * Answers the game's questions about an enemy by forwarding them to its sibling components: hits
 * to the damage handler, appearances to the appearance script, health and lane queries to the
 * state. The handles are wired before use, so calls also work on a pooled object that has not
 * woken yet. A missing sibling gives a fallback answer or no action.
 */
#include "game/enemies/unit/Sub_Enemy.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/enemies/Enemy_Move_Parent.h"
#include "game/enemies/unit/Enemy_Appear_Parent.h"
#include "game/enemies/unit/Enemy_Attacked_Parent.h"
#include "game/enemies/unit/Enemy_Data_InObj.h"

namespace game {

void Sub_Enemy::Awake() {
  // Siblings added by a template are all there by now.
  wired_ = false;
  Wire();
}

void Sub_Enemy::Wire() {
  if (wired_) return;
  wired_ = true;
  enemyData = gameObject->GetComponent<Enemy_Data_InObj>();
  enemyAppear = gameObject->GetComponent<Enemy_Appear_Parent>();
  enemyAttacked = gameObject->GetComponent<Enemy_Attacked_Parent>();
  enemyMove = gameObject->GetComponent<Enemy_Move_Parent>();
  // An enemy without its own walker looks for one on its parent. The flag then makes GetPos answer
  // with this object's own position, not the parent's next point.
  if (!enemyMove) {
    if (engine::Transform* parent = transform->Parent()) {
      enemyMove = parent->gameObject->GetComponent<Enemy_Move_Parent>();
      isScriptMoveFromParent = true;
    }
  }
}

void Sub_Enemy::AddHeart(TypeTerrain typeTerrain, float minusHeart) {
  Wire();
  // The terrain is passed along because the damage handler decides whether the hit applies.
  if (Enemy_Attacked_Parent* attacked = enemyAttacked.Get()) attacked->SetAddHeart(typeTerrain, minusHeart);
}

float Sub_Enemy::GetHeart() {
  Wire();
  return enemyData ? enemyData->GetHeart() : 0;
}

void Sub_Enemy::AppearEnemy(int indexPosInLisToMove, std::shared_ptr<IntityPath> intityPathToMove,
                            bool isAppearFromFly) {
  AppearEnemy1(indexPosInLisToMove, std::move(intityPathToMove), isAppearFromFly);
}

void Sub_Enemy::AppearEnemy1(int indexPosInLisToMove, std::shared_ptr<IntityPath> intityPathToMove,
                             bool isAppearFromFly) {
  Wire();
  if (Enemy_Appear_Parent* appear = enemyAppear.Get()) {
    appear->Appear(indexPosInLisToMove, std::move(intityPathToMove), isAppearFromFly);
  }
}

TypeTerrain Sub_Enemy::GetTypeTerrain() {
  Wire();
  return enemyData ? enemyData->GetTypeTerrain() : TypeTerrain();
}

bool Sub_Enemy::GetIsInTunnel() {
  Wire();
  const Enemy_Move_Parent* move = enemyMove.Get();
  // Either flag is enough, so an enemy with isStartMove set is reported as in a tunnel too.
  // Without a walker the answer is false.
  return move && (move->isMoveInTunnel || move->isStartMove);
}

engine::Vector3 Sub_Enemy::GetPos(TypeGetPos typePos, engine::GameObject*) {
  Wire();
  // The next point is given only when asked for and when the walker is the enemy's own; otherwise
  // the present position is returned.
  if (typePos == TypeGetPos::posMoveNext && !isScriptMoveFromParent) {
    if (Enemy_Move_Parent* move = enemyMove.Get()) return move->GetPosMoveNext();
  }
  return transform->Position();
}

int Sub_Enemy::GetDistanWithExit() {
  Wire();
  // Without a state the answer is 50000, the same as for a state that has no lane, so the enemy
  // counts as far from the exit.
  return enemyData ? enemyData->GetDistanIndexFromCurrentToEndPoint() : 50000;
}

int Sub_Enemy::GetIndexCurrent() {
  Wire();
  return enemyData ? enemyData->GetIndexInLisMoveAtCurrent() : 0;
}

}  // namespace game
