/*
 * Handles the death of an enemy that leaves soldiers behind. Die lets one death through per
 * appearance and hands it to a routine, because a kill has to wait before the soldiers come and
 * then places them one per frame. An escape skips both and finishes without waiting. Both ways end
 * in the same removal from the lists, event and switch-off.
 */
#include "game/enemies/spawners/Enemy_CreatEnemyOtherWhenDie.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/battle/CheckLisEnemy.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/enemies/unit/Enemy_Data_InObj.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/foundation/utils/EventDispatcher.h"
#include "game/presentation/effects/pool/Sub_Efx.h"

namespace game {

void Enemy_CreatEnemyOtherWhenDie::Appear() {
  // Without this reset a reused enemy could not die a second time.
  isFuncionDieRuned = false;
  if (!dataEnemy) dataEnemy = gameObject->GetComponent<Enemy_Data_InObj>();
}

// With a last index of 200, 5 - 20 gives 10 and 195 + 20 gives 190, while 198 is not past the end
// and stays 198.
int Enemy_CreatEnemyOtherWhenDie::SoldierPoint(int current, int offset, int indexInLisMax) {
  const int point = current + offset;
  if (point < kEndMargin) return kEndMargin;
  if (point > indexInLisMax) return indexInLisMax - kEndMargin;
  return point;
}

// The score argument is ignored; a kill reads its reward from dataEnemy.
void Enemy_CreatEnemyOtherWhenDie::Die(TypeEnemyDie typeDie, int) {
  if (isFuncionDieRuned) return;
  isFuncionDieRuned = true;
  isLeftPlay = true;
  StartRoutine(DieRoutine(typeDie));
}

engine::Routine Enemy_CreatEnemyOtherWhenDie::DieRoutine(TypeEnemyDie typeDie) {
  if (!dataEnemy) dataEnemy = gameObject->GetComponent<Enemy_Data_InObj>();
  if (!arr_AudioClip.empty()) Sub_Sound::PlaySoundSingleStatic(arr_AudioClip);
  int score = 0;
  if (typeDie == TypeEnemyDie::moveToEndPos) {
    Sub_GamePlay::AddHeartControlStatic(-1);
  } else {
    score = dataEnemy ? dataEnemy->GetMoneyWhenDie() : 0;
    Sub_GamePlay::AddMoneyControlStatic(score, nullptr);
    Sub_Efx::CallEfx(gameObject, transform->Position());
    co_await engine::WaitForSeconds(kDelaySoldiers);
    Enemy_Data_InObj* data = dataEnemy.Get();
    auto lane = data ? data->GetIntityPath() : nullptr;
    // Read once after the wait, so all soldiers scatter around the same point.
    const int current = data ? data->GetIndexInLisMoveAtCurrent() : 0;
    const int last = data ? data->GetIndexInLisMax() : 0;
    for (int i = 0; i < numberSoldierDrop && lane; ++i) {
      // An empty or reversed range falls back to indexMin instead of a draw.
      const int offset = indexRoadRandom.indexMin < indexRoadRandom.indexMax
                             ? engine::Random::Range(indexRoadRandom.indexMin, indexRoadRandom.indexMax)
                             : indexRoadRandom.indexMin;
      Sub_GamePlay::CallNewEnemyAppearWhenPlaying(indexEnemyGetData, SoldierPoint(current, offset, last), lane, false);
      co_await engine::NextFrame();
    }
  }
  // The lists are changed only after the last soldier is called, so a killed enemy stays listed
  // through the wait.
  Sub_GamePlay::EnemyDieAddLisOff(gameObject, dataEnemy ? dataEnemy->indexEnemyGetData : 0);
  CheckLisEnemy::RemoveEnemyInLisOn(gameObject);
  ReuseThis();
  // Counted like every other death: the reward for a kill, 0 for an escape.
  Kp31::EventDispatcherExtension::PostEvent(this, Kp31::EventID::EnemyDie, score);
  gameObject->SetActive(false);
}

}  // namespace game
