/*
 * Runs a loop of soldier calls for one appearance of the boss. Appear starts the loop, which waits
 * a random pause, collects spawn points and sends one effect to each; the landing callback
 * releases the soldiers, and the end of that release lets the boss walk again. The distance left
 * on the lane sets the upper pause bound. Effects outlive the loop that launched them, so landings
 * are matched to the appearance through life_.
 */
#include "game/enemies/spawners/Enemy_Boss_CallSoldierRandom.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/enemies/unit/Enemy_Data_InObj.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/presentation/motion/MoveObjToPos.h"

namespace game {

void Enemy_Boss_CallSoldierRandom::Start() {
  CreatEnemyAppearRandomInMap::Start();
  // The pause arithmetic divides by the whole part, so 0.9 counts as 0 and 28.7 as 28.
  if (static_cast<int>(timeMaxDropEnemy) <= 0) {
    engine::Log::Warning(gameObject->Name() + ": timeMaxDropEnemy below 1, the calls never shorten");
  }
}

std::string Enemy_Boss_CallSoldierRandom::PrefixChecked() const {
  switch (typeCallEnemyAppear) {
    case TypeGetPointToAppearEnemy::pointInRoadSea:
      return "22";
    case TypeGetPointToAppearEnemy::pointInRoadSky:
      return "33";
    default:
      return "11";
  }
}

void Enemy_Boss_CallSoldierRandom::Appear() {
  if (!dataEnemy) dataEnemy = gameObject->GetComponentInParent<Enemy_Data_InObj>();
  if (!gameObject->ActiveSelf()) gameObject->SetActive(true);
  // A reused boss may still have its earlier loop; two loops would call soldiers twice as often.
  StopRoutine(corCall);
  corCall = StartRoutine(CallRoutine());
}

// With a maximum of 28, 300 points left give a step of 10 and a bound of 30; 20 points left give a
// step of 0 and so a bound of 0.
int Enemy_Boss_CallSoldierRandom::PauseBound(int pointsLeft) const {
  const int whole = static_cast<int>(timeMaxDropEnemy);
  const int step = whole > 0 ? pointsLeft / whole : 0;
  return step != 0 ? pointsLeft / step : 0;
}

// The bound may fall below timeMin, so the two are ordered first: 15 and 30 draw from 15 to 30, 15
// and 5 from 5 to 15.
float Enemy_Boss_CallSoldierRandom::RandomPause(float timeMin, int bound) {
  const float b = static_cast<float>(bound);
  return engine::Random::Range(std::min(timeMin, b), std::max(timeMin, b));
}

void Enemy_Boss_CallSoldierRandom::SetAttack(bool isAttack) {
  engine::Animator* a = animator.Get();
  if (a && a->Enabled() && a->gameObject->ActiveInHierarchy()) a->SetBool("isAttack", isAttack);
}

void Enemy_Boss_CallSoldierRandom::DropEnded() {
  if (Enemy_Data_InObj* data = dataEnemy.Get()) data->SetSpeedMoveReturnDefault();
  SetAttack(false);
}

engine::Routine Enemy_Boss_CallSoldierRandom::CallRoutine() {
  const int whole = static_cast<int>(timeMaxDropEnemy);
  auto pointsLeft = [this] { return dataEnemy ? dataEnemy->GetDistanIndexFromCurrentToEndPoint() : 0; };
  // The step is fixed at the appearance; a step of 0 keeps the bound at 0 for the life.
  const int step = whole > 0 ? pointsLeft() / whole : 0;
  int bound = PauseBound(pointsLeft());
  const int life = ++life_;
  co_await engine::WaitForSeconds(RandomPause(timeMinDropEnemy, bound));
  engine::Handle<Enemy_Boss_CallSoldierRandom> self(this);
  while (true) {
    std::vector<PointRef> points = GetLisPosAppearEnemyInMap(typeCallEnemyAppear, rangerCheckPosAppearEnemy);
    // Points beyond the effect objects have no effect to fly, and get no soldiers.
    const size_t served = std::min(points.size(), lisMoveEfxScript.size());
    for (size_t k = 0; k < served; ++k) {
      if (!points[k]) continue;
      if (!arrClipGun.empty()) Sub_Sound::PlaySoundSingleStatic(arrClipGun);
      SetAttack(true);
      if (dataEnemy) dataEnemy->SetSpeedMove(0);
      const engine::Vector3 target = GetPosAppearEnemy(*points[k]);
      MoveObjToPos* efx = lisMoveEfxScript[k].Get();
      if (efx) {
        // Switched off and detached, the effect no longer follows the boss; it comes back on after
        // the short wait.
        efx->gameObject->SetActive(false);
        efx->transform->SetParent(nullptr, true);
      }
      co_await engine::WaitForSeconds(0.1f);
      // The handle is read again because the effect object may have gone during the wait.
      if ((efx = lisMoveEfxScript[k].Get())) {
        efx->gameObject->SetActive(true);
        PointRef point = points[k];
        efx->StartMove(false, target, transform->Position(), [self, point, life](engine::GameObject&) {
          Enemy_Boss_CallSoldierRandom* boss = self.Get();
          // A boss that died while the effect flew releases nothing, even once reused.
          if (!boss || !boss->gameObject->ActiveInHierarchy() || boss->life_ != life || !point) return;
          boss->CreatEnemys(*point, [self] {
            if (Enemy_Boss_CallSoldierRandom* b = self.Get()) b->DropEnded();
          });
        });
      } else {
        // No effect means no landing callback, so the boss must be released here or it would stay
        // at speed 0.
        DropEnded();
      }
      co_await engine::WaitForSeconds(timeAppearOneEfx);
    }
    // Dividing by the step fixed at the start shortens the pauses along the way: with a step of
    // 10, 300 points left give 30 and 150 give 15.
    if (step != 0) bound = pointsLeft() / step;
    co_await engine::WaitForSeconds(RandomPause(timeMinDropEnemy, bound));
  }
}

void Enemy_Boss_CallSoldierRandom_Appear::Appear(int indexPosInLisToMove, std::shared_ptr<IntityPath> intityPathMove,
                                                 bool isAppearFromFly) {
  // The walk starts first, so the calls measure the lane of this appearance.
  Enemy_Appear_Parent::Appear(indexPosInLisToMove, std::move(intityPathMove), isAppearFromFly);
  if (Enemy_Boss_CallSoldierRandom* call = callSoliderRandomScript.Get()) call->Appear();
}

}  // namespace game
