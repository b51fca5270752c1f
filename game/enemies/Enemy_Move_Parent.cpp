/*
 * Moves an enemy along a lane, a list of points with one angle for each, by advancing a point
 * index inside a coroutine. MoveWithRoadIndex picks the lane and starts MoveByList, which
 * announces the entry, waits for the wave's gate and the countdown, and then on each pass places
 * the enemy, refreshes its aim point and zone state and hands the index to dataEnemy. The
 * announced entry points, their count and the shortening of the wait are static, shared by all
 * walkers, so they would carry over into the next battle without ResetForBattle.
 */
#include "game/enemies/Enemy_Move_Parent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/battle/Alarm.h"
#include "game/battle/EndGame.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/battlefield/entryarrows/DirectionEnemyControl.h"
#include "game/battlefield/roads/IntityPath.h"
#include "game/battlefield/roads/RoundController.h"
#include "game/enemies/unit/Enemy_Data_InObj.h"
#include "game/enemies/unit/Enemy_Die_Parent.h"
#include "game/enemies/walkers/Enemy_Land_Move.h"
#include "game/enemies/walkers/Enemy_Sea_Move.h"
#include "game/enemies/waves/Sub_DirectionEnemyMove.h"
#include "game/foundation/store/Data_MapExpStar.h"

namespace game {

std::vector<engine::Vector3> Enemy_Move_Parent::lisPosDelay;
float Enemy_Move_Parent::epsilonDelay = 0.369f;
float Enemy_Move_Parent::timeDelayMinus = 0;
int Enemy_Move_Parent::indexSetPos = 0;

void Enemy_Move_Parent::ResetForBattle() {
  lisPosDelay.clear();
  timeDelayMinus = 0;
  indexSetPos = 0;
  Enemy_Land_Move::ResetForBattle();
  Enemy_Sea_Move::ResetForBattle();
  Enemy_Fly_Move::ResetForBattle();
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
  // The walk places the enemy only after its entry wait, so it stays out here for the whole
  // countdown.
  transform->SetPosition({-88, -88, 0});
  isThisFirst = false;
  isMoveInTunnel = false;
  if (!dataEnemy) return;
  dataEnemy->SetSpeedMoveDefaultWhenAwake();
  const TypeTerrain terrain = dataEnemy->GetTypeTerrain();
  // Fly is tested first, so a terrain with both flags set goes to the sky roads.
  if (terrain.isFly) {
    typeRoadToMove = TypeRoadDraw::sky;
  } else if (terrain.isSea) {
    typeRoadToMove = TypeRoadDraw::sea;
  }
}

namespace {

// Entry kinds that announce their entry and wait for the gate.
bool IsRoadWithEntryWait(TypeRoadDraw kind) {
  return kind == TypeRoadDraw::land || kind == TypeRoadDraw::sea || kind == TypeRoadDraw::sky ||
         kind == TypeRoadDraw::flyDropSoldier;
}

bool IsGateReleased() { return Sub_DirectionEnemyMove::IsWaveReleased(); }

// MoveByList clears this flag at the first new announcement, so true here means it was set again
// after that. Without a gate there is no early call.
bool IsCalledEarly() {
  const Sub_DirectionEnemyMove* gate = Sub_DirectionEnemyMove::instan.Get();
  return gate && gate->isOkAppearEnemyNow;
}

// Returns a reference, so the fallback must be static to outlive the call. A real list stays valid
// only while the caller holds the lane.
const std::vector<int>& ZoneOrEmpty(const SharedLis<int>& lis) {
  static const std::vector<int> empty;
  return lis ? *lis : empty;
}

}  // namespace

engine::Routine Enemy_Move_Parent::MoveByList(std::shared_ptr<IntityPath> intityPathToMove, int indexPosAppear,
                                              std::function<void()> callBack) {
  WireData();
  if (!intityPathToMove || !intityPathToMove->lisPosToMove || !intityPathToMove->lisAngleInPosMove) {
    engine::Log::Warning("Enemy " + gameObject->Name() + " was sent to walk without a lane");
    co_return;
  }
  // Held for the whole walk so a reloaded map cannot pull the lists away.
  const std::shared_ptr<IntityPath> lane = intityPathToMove;
  const std::vector<engine::Vector3>& lisPos = *lane->lisPosToMove;
  const std::vector<float>& lisAngle = *lane->lisAngleInPosMove;
  // Cutting to the shorter list keeps one index valid for both points and angles.
  const int count = static_cast<int>(std::min(lisPos.size(), lisAngle.size()));
  const TypeRoadDraw kind = lane->typeRoadDraw;
  const std::string kindName = TypeRoadDrawName(kind);

  // A reused enemy answers this walk's lane and point from the start, never its last life's.
  if (dataEnemy) {
    dataEnemy->SetIntityPath(lane);
    dataEnemy->SetIndexInLisMoveAtCurrent(indexPosAppear);
  }
  isStartMove = indexPosAppear < 500;
  // The zero vector means that no aim point is set; GetPosMoveNext then falls back to the enemy's
  // position.
  posMoveNext = engine::Vector3();

  engine::Handle<engine::GameObject> arrow;
  // Below 500 the walk counts as an entry at the road's start, so posAppear is the lane's first
  // point even if the walk begins at point 20. From 500 on posAppear is the point itself, and
  // nothing is announced.
  if (indexPosAppear < 500) {
    posAppear = count > 0 ? lisPos.front() : engine::Vector3();
    if (IsRoadWithEntryWait(kind) && !lane->isOnlyEnemyFromFlyMove && DirectionEnemyControl::instan && count > 0) {
      DirectionEnemyControl::instan->CheckDirectionEnemy111(posAppear, kindName, [this](bool isNew) {
        if (!isNew) return;
        if (!IsContainPosInLis(lisPosDelay, posAppear)) lisPosDelay.push_back(posAppear);
        // Only the step from 0 to 1 re-arms the early call: it clears the old flag and shortening
        // and makes this enemy the one that measures the next call. Later new entries leave both
        // alone and share the first one's result.
        if (++indexSetPos == 1) {
          if (Sub_DirectionEnemyMove* gate = Sub_DirectionEnemyMove::instan.Get()) gate->isOkAppearEnemyNow = false;
          timeDelayMinus = 0;
          isThisFirst = true;
        }
      });
      if (Data_MapExpStar::GetMapCurrent() == 1) {
        // On map 1 the walk holds here until the arrow control's object is active. The instance is
        // tested again each frame, so the loop also ends if the control disappears.
        while (DirectionEnemyControl::instan && !DirectionEnemyControl::instan->gameObject->ActiveInHierarchy()) {
          co_await engine::NextFrame();
        }
      }
      if (DirectionEnemyControl* control = DirectionEnemyControl::instan.Get()) {
        control->SetDirectionEnemy(posAppear, kindName, [&arrow](engine::GameObject* obj) { arrow = obj; });
      }
    }
  } else {
    posAppear = indexPosAppear < count ? lisPos[static_cast<size_t>(indexPosAppear)] : engine::Vector3();
  }

  const std::vector<int>& lisIndexTunnel = ZoneOrEmpty(lane->lisIndexTunnel);
  const std::vector<int>& lisIndexMinusHeart = ZoneOrEmpty(lane->lisIndexMinusHeart);
  const std::vector<int>& lisIndexMoveFast = ZoneOrEmpty(lane->lisIndexMoveFast);
  const std::vector<int>& lisIndexMoveSlow = ZoneOrEmpty(lane->lisIndexMoveSlow);
  int speedBonus = 0;
  int stepFactor = 1;
  if (dataEnemy) dataEnemy->SetIndexInLisMax(count - 1);
  // Sets the lane's angle outright, so the gradual turning of the walk does not start from the
  // rotation of an earlier life.
  if (indexPosAppear >= 0 && indexPosAppear < count) {
    transform->SetRotation(engine::Quaternion::Euler(0, 0, lisAngle[static_cast<size_t>(indexPosAppear)]));
  }

  // The test is on the shared list, not on who announced, so later enemies entering at a known
  // point wait as well.
  if (IsRoadWithEntryWait(kind) && IsContainPosInLis(lisPosDelay, posAppear) && !lane->isOnlyEnemyFromFlyMove) {
    while (!IsGateReleased()) co_await engine::NextFrame();
    // Taken after the gate's release, so time spent waiting for the gate does not use up the
    // countdown.
    double deadline = engine::Time::GameTimeAsDouble() + DirectionEnemyControl::timeOffDirectionEnemy + 0.1;
    bool isShortened = false;
    while (engine::Time::GameTimeAsDouble() < deadline) {
      // The first announcer turns an early call into a shared shortening. With its deadline at 20
      // and the call at 14, timeDelayMinus becomes 14 - 20 = -6 and its own deadline moves to 14.
      // A walker with its deadline at 22 then gets 16.
      if (isThisFirst && IsCalledEarly()) {
        timeDelayMinus = static_cast<float>(engine::Time::GameTimeAsDouble() - deadline);
        isThisFirst = false;
      }
      // isShortened makes each walker apply the shortening once; otherwise every pass would pull
      // the deadline further back.
      if (!isShortened && timeDelayMinus < 0) {
        deadline += timeDelayMinus;
        isShortened = true;
      }
      // Tested again because the deadline may just have moved into the past, which ends the wait
      // without another pause.
      if (engine::Time::GameTimeAsDouble() >= deadline) break;
      co_await engine::WaitForSeconds(0.0001f);
    }
    if (engine::GameObject* obj = arrow.Get()) obj->SetActive(false);
  }

  if (engine::Time::TimeScale() > 0.1f) {
    if (Sub_DirectionEnemyMove* gate = Sub_DirectionEnemyMove::instan.Get()) gate->OnOffDirecMoveWhenPause(false);
  }

  // Wider than int because one step may be as large as 1e9. The end test below comes before the
  // cast, so the narrowed index fits.
  long long k = indexPosAppear;
  while (true) {
    // An index past the end is not pulled back to the last point: the walk ends without placing
    // the enemy again. An empty lane or a start index beyond the lane ends here on the first pass.
    if (k >= count) {
      if (callBack) {
        callBack();
      } else {
        if (!enemyDieScript) enemyDieScript = gameObject->GetComponent<Enemy_Die_Parent>();
        if (Enemy_Die_Parent* die = enemyDieScript.Get()) die->Die(TypeEnemyDie::moveToEndPos, 0);
      }
      co_return;
    }
    // A negative start index or a backward step continues from the first point; the casts to
    // size_t below need this.
    if (k < 0) k = 0;
    const int index = static_cast<int>(k);
    SetPosAngleThisAndPosShadow(lisPos[static_cast<size_t>(index)], lisAngle[static_cast<size_t>(index)]);
    SetPosMoveNext(lisPos, index);
    if (!lisIndexTunnel.empty()) isMoveInTunnel = IsCheckIndexPosWithLis(lisIndexTunnel, index);
    // Charged once per pass, so the loss depends on how many passes the enemy spends in the zone:
    // 10 passes cost 5.
    if (!lisIndexMinusHeart.empty() && IsCheckIndexPosWithLis(lisIndexMinusHeart, index) && dataEnemy) {
      dataEnemy->AddHeart(-0.5f);
    }
    if (!lisIndexMoveFast.empty() || !lisIndexMoveSlow.empty()) {
      // Slow is tested first and wins where a slow and a fast zone overlap.
      if (IsCheckIndexPosWithLis(lisIndexMoveSlow, index)) {
        speedBonus = -1;
      } else if (IsCheckIndexPosWithLis(lisIndexMoveFast, index)) {
        speedBonus = 2;
      } else {
        speedBonus = 0;
      }
    }
    isStartMove = index < 500;
    if (dataEnemy) dataEnemy->SetIndexInLisMoveAtCurrent(index);

    // Speed, time scale and the battle's end are read after this wait, so the step uses the values
    // current on resuming.
    co_await engine::WaitForSeconds(0.001f);

    // Repeats on every pass from the alarm point on, and tests the index before this pass's step.
    if (k >= lane->indexAlarm) Alarm::OnAlarm();
    // Not set back to 1 within this walk, so after the battle's end the enemy stays at its point
    // while the loop keeps running.
    if (EndGame::isEndGame) stepFactor = 0;
    const int speed = dataEnemy ? dataEnemy->GetSpeedMove() : 0;
    // Fractions are dropped, not carried over. At time scale 1, speed 3 in a slow zone gives 2
    // points; at time scale 0.5, speed 3 without a bonus gives 1.5, so 1.
    const double step =
        static_cast<double>(engine::Time::TimeScale()) * (static_cast<double>(speed) + speedBonus) * stepFactor;
    k += static_cast<long long>(std::trunc(std::clamp(step, -1e9, 1e9)));
  }
}

int Enemy_Move_Parent::RoadIndexRandom() const { return RoadIndexRandom(typeRoadToMove); }

int Enemy_Move_Parent::RoadIndexRandom(TypeRoadDraw typeRoad) const {
  return RoundController::GetIndexRoadRandom(typeRoad, typeLevelEnemyToCheckMove);
}

int Enemy_Move_Parent::RoadIndexMax() const {
  return RoundController::GetIndexRoadMax(typeRoadToMove, typeLevelEnemyToCheckMove);
}

std::shared_ptr<IntityPath> Enemy_Move_Parent::GetIntityPathToMove(int roadIndex) const {
  engine::Log::Info(std::string("GetIntityPathToMove=") + TypeRoadDrawName(typeRoadToMove) + "/" +
                    std::to_string(roadIndex));
  return RoundController::GetIntityPathOnRoadIndex(typeRoadToMove, roadIndex, -1);
}

std::shared_ptr<IntityPath> Enemy_Move_Parent::GetIntityPathRoadLandNormal(int roadIndex) const {
  if (roadIndex == -1) roadIndex = RoadIndexRandom();
  if (auto path = RoundController::GetIntityPathRoadLandNormal(roadIndex)) return path;
  // A road kept for dropped soldiers shows no entry arrow and never waits for the wave call:
  // a wave's unit sent there leaves nothing to call the wave with, and the wave holds for ever.
  if (auto path = RoundController::GetIntityPathRoadLandNormal(-1)) return path;
  // Reached when no land road takes walking spawns; draws from typeRoadToMove without that
  // condition.
  return RoundController::GetIntityPathOnRoadIndex(typeRoadToMove, RoadIndexRandom(), -1);
}

// The threshold is rounded down: with 15 waves and a rate of 0.75 it is 11, and from wave index 11
// on the given road is ignored. If neither the chosen road nor one random retry yields a lane, no
// walk starts.
void Enemy_Move_Parent::MoveWithRoadIndex(int roadIndex, int indexPosInLisToMove, float rateWaveToAppearAllRoad) {
  const int waveMax = Sub_GamePlay::GetWaveMax();
  if (Sub_GamePlay::GetWaveCurrent() >= static_cast<int>(static_cast<float>(waveMax) * rateWaveToAppearAllRoad)) {
    roadIndex = RoadIndexRandom();
  }
  std::shared_ptr<IntityPath> path = GetIntityPathToMove(roadIndex);
  if (!path) {
    engine::Log::Error("BUG intityPathMove = null");
    path = GetIntityPathToMove(RoadIndexRandom());
  }
  if (!path) return;
  StartRoutine(MoveByList(std::move(path), indexPosInLisToMove, nullptr));
}

// The fallback is stored, so later calls return that same point until SetPosMoveNext replaces it.
engine::Vector3 Enemy_Move_Parent::GetPosMoveNext() {
  if (posMoveNext == engine::Vector3()) posMoveNext = transform->Position();
  return posMoveNext;
}

// Looks ahead by the plain speed, without zone bonus or time scale. With 100 points, index 95 and
// speed 8, 103 is clamped to 99.
void Enemy_Move_Parent::SetPosMoveNext(const std::vector<engine::Vector3>& posLis, int index) {
  if (posLis.empty()) return;
  const long long speed = dataEnemy ? dataEnemy->GetSpeedMove() : 0;
  const long long last = static_cast<long long>(posLis.size()) - 1;
  posMoveNext = posLis[static_cast<size_t>(std::clamp<long long>(index + speed, 0, last))];
}

// Turns by the fraction frame time x rotate speed: 0.02 s at speed 10 covers a fifth of the angle.
// From 10 degrees off, 8 remain and the turn is kept; from 90 off, 72 remain and it snaps. Without
// dataEnemy the fraction is 0, so only the snap turns it.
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

// The list must ascend. The first entry at or above the index decides, and an odd position is a
// closing index. For 10, 20, 40, 50: index 10 meets 20 and is inside, 30 and 40 meet 40 and are
// outside, 41 meets 50 and is inside. A list of one entry contains nothing.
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
