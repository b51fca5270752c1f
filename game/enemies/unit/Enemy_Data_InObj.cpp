/*
 * Keeps one enemy's changing numbers and draws their starting values from the record of its kind.
 * Health and speed stay 0 until SetHeartDefault and SetSpeedMoveDefaultWhenAwake have run.
 */
#include "game/enemies/unit/Enemy_Data_InObj.h"

#include <utility>

#include "game/battlefield/roads/IntityPath.h"
#include "game/enemies/kinds/Data_Enemy_Save.h"
#include "game/foundation/store/Data_MapExpStar.h"

namespace game {

const IntityEnemy& Enemy_Data_InObj::GetIntityEnemy() {
  // The id must be set before the first call; changing it later does not replace the stored
  // record.
  if (!intityDataThis) intityDataThis = Data_Enemy_Save::GetIntityEnemy(indexEnemyGetData);
  return *intityDataThis;
}

int Enemy_Data_InObj::GetMoneyWhenDie() { return GetIntityEnemy().moneyWhenDie; }

TypeTerrain Enemy_Data_InObj::GetTypeTerrain() { return GetIntityEnemy().typeTerrain; }

void Enemy_Data_InObj::AddHeart(float aHeart) {
  float result = heart + aHeart;
  // From 5 health a change of -4 leaves 1, which is stored as 0, so the damage handler's below-1
  // test sees a death.
  if (result <= 1) result = 0;
  if (result > heartDefault) result = heartDefault;
  heart = result;
  // Called after the store, because the callback reads the new health back.
  if (CallBackWhenHeartChange) CallBackWhenHeartChange();
}

void Enemy_Data_InObj::SetHeartDefault() {
  heartDefault = GetIntityEnemy().hp * Data_MapExpStar::RateHeartEnemyDefault();
  heart = heartDefault;
}

void Enemy_Data_InObj::SetHeartDefault(std::function<void()> callBack) {
  SetHeartDefault();
  CallBackWhenHeartChange = std::move(callBack);
}

float Enemy_Data_InObj::GetDamage() {
  // A value of 0 or less means no own damage yet, so the kind's value is fetched and kept.
  if (damage > 0) return damage;
  damage = GetIntityEnemy().damage;
  return damage;
}

void Enemy_Data_InObj::AddDamage(float aDamage) {
  if (damage < 0) damage = 0;
  damage += aDamage;
}

void Enemy_Data_InObj::AddSpeedMoveToSlow(int s) {
  speedMove += s;
  if (speedMove <= 0) speedMove = 0;
}

void Enemy_Data_InObj::SetSpeedMoveDefaultWhenAwake() {
  speedMoveDefault = GetIntityEnemy().speedMove;
  speedMove = speedMoveDefault;
}

int Enemy_Data_InObj::GetDistanIndexFromCurrentToEndPoint() const {
  if (!intityPath || !intityPath->lisPosToMove) return 50000;
  // With 12 points and index 9 the answer is 3.
  return static_cast<int>(intityPath->lisPosToMove->size()) - indexInLisMoveCurrent;
}

}  // namespace game
