#include "game/enemies/Enemy_Move_Parent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/enemies/unit/Enemy_Data_InObj.h"
#include "game/enemies/unit/Enemy_Die_Parent.h"

namespace game {

std::vector<engine::Vector3> Enemy_Move_Parent::lisPosDelay;
float Enemy_Move_Parent::epsilonDelay = 0.369f;
float Enemy_Move_Parent::timeDelayMinus = 0;
int Enemy_Move_Parent::indexSetPos = 0;

void Enemy_Move_Parent::ResetForBattle() {
  lisPosDelay.clear();
  timeDelayMinus = 0;
  indexSetPos = 0;
}

void Enemy_Move_Parent::Start() {
  enemyDieScript = gameObject->GetComponent<Enemy_Die_Parent>();
  Shadow* shadow = gameObject->AddComponent<Shadow>();
  shadowScript = shadow;
  if (dataEnemy && dataEnemy->shadowThis.traShadow) {
    shadow->SetUp(dataEnemy->shadowThis);
  } else {
    shadow->SetUp(eShadow);
  }
}

void Enemy_Move_Parent::Appear() {
  WireData();
  transform->SetPosition({-88, -88, 0});
  isThisFirst = false;
  isMoveInTunnel = false;
  if (!dataEnemy) return;
  dataEnemy->SetSpeedMoveDefaultWhenAwake();
  const TypeTerrain terrain = dataEnemy->GetTypeTerrain();
  if (terrain.isFly) {
    typeRoadToMove = TypeRoadDraw::sky;
  } else if (terrain.isSea) {
    typeRoadToMove = TypeRoadDraw::sea;
  }
}

engine::Vector3 Enemy_Move_Parent::GetPosMoveNext() {
  if (posMoveNext == engine::Vector3()) posMoveNext = transform->Position();
  return posMoveNext;
}

void Enemy_Move_Parent::SetPosMoveNext(const std::vector<engine::Vector3>& posLis, int index) {
  if (posLis.empty()) return;
  const long long speed = dataEnemy ? dataEnemy->GetSpeedMove() : 0;
  const long long last = static_cast<long long>(posLis.size()) - 1;
  posMoveNext = posLis[static_cast<size_t>(std::clamp<long long>(index + speed, 0, last))];
}

void Enemy_Move_Parent::SetPosAngleThisAndPosShadow(engine::Vector3 pos, float angle) {
  transform->SetPosition(pos);
  const engine::Quaternion target = engine::Quaternion::Euler(0, 0, angle);
  const float speed = dataEnemy ? dataEnemy->GetSpeedRotate() : 0;
  const engine::Quaternion turned =
      engine::Quaternion::Slerp(transform->Rotation(), target, engine::Time::DeltaTime() * speed);
  const float gap = std::fabs(turned.EulerAngles().z - target.EulerAngles().z);
  transform->SetRotation(gap < 10 ? turned : target);
  if (Shadow* shadow = shadowScript.Get()) shadow->SetPosShadow();
}

bool Enemy_Move_Parent::IsCheckIndexPosWithLis(const std::vector<int>& lisIndex, int indexPosInLisPosMove) {
  const size_t n = lisIndex.size();
  if (n == 0 || indexPosInLisPosMove < lisIndex.front() || indexPosInLisPosMove > lisIndex.back()) return false;
  for (size_t i = 1; i < n; ++i) {
    if (lisIndex[i] >= indexPosInLisPosMove) return i % 2 == 1;
  }
  return false;
}

bool Enemy_Move_Parent::IsContainPosInLis(const std::vector<engine::Vector3>& lisPos, engine::Vector3 pos) {
  const engine::Vector2 p(pos);
  return std::any_of(lisPos.begin(), lisPos.end(),
                     [p](const engine::Vector3& q) { return (engine::Vector2(q) - p).Magnitude() <= epsilonDelay; });
}

}  // namespace game
