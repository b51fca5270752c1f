/*
 * Takes an enemy out of play and settles its reward or cost. Die works once until
 * ReadyForAppearance reopens it: WhenDieDefault does the accounting and switches the object off,
 * ReuseThis returns attached effects, and the event follows at the end.
 */
#include "game/enemies/unit/Enemy_Die_Parent.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/CheckLisEnemy.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/enemies/unit/Enemy_Data_InObj.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/foundation/utils/EventDispatcher.h"
#include "game/online/Advertisements.h"
#include "game/online/achievements/Sub_Achivement.h"
#include "game/presentation/effects/pool/ReuseEfx.h"
#include "game/presentation/effects/pool/Sub_Efx.h"
#include "game/presentation/effects/shake/VibrateCamera.h"

namespace game {

void Enemy_Die_Parent::Die(TypeEnemyDie typeDie, int score) {
  if (isLeftPlay) return;
  // Set before the work, so a call to Die made from anything below returns at once.
  isLeftPlay = true;
  WhenDieDefault(typeDie);
  ReuseThis();
  // Sent after the removal, so listeners find the enemy already off the live list.
  Kp31::EventDispatcherExtension::PostEvent(this, Kp31::EventID::EnemyDie, score);
}

void Enemy_Die_Parent::WhenDieDefault(TypeEnemyDie typeDie) {
  Enemy_Data_InObj* data = gameObject->GetComponent<Enemy_Data_InObj>();
  if (indexAchivement > 0) Sub_Achivement::UnlockAchivement(indexAchivement);
  Sub_GamePlay::EnemyDieAddLisOff(gameObject, data ? data->indexEnemyGetData : 0);
  if (!arr_AudioClip.empty()) Sub_Sound::PlaySoundSingleStatic(arr_AudioClip);
  if (isViberate) VibrateCamera::ActionVibrateStatic(20);
  const Advertisements* ads = Advertisements::Ins.Get();
  // With the test flag set, an escape is treated as a kill: it pays the reward and costs no heart.
  if (typeDie == TypeEnemyDie::heartZero || (ads && ads->isTest)) {
    if (data) Sub_GamePlay::AddMoneyControlStatic(data->GetMoneyWhenDie(), nullptr);
    Sub_Efx::CallEfx(gameObject, transform->Position());
  } else {
    Sub_GamePlay::AddHeartControlStatic(-1);
  }
  CheckLisEnemy::RemoveEnemyInLisOn(gameObject);
  gameObject->SetActive(false);
}

void Enemy_Die_Parent::ReuseThis() {
  // Inactive children are included because the enemy has just been switched off. The search also
  // covers the enemy's own object, which is skipped.
  for (ReuseEfx* efx : gameObject->GetComponentsInChildren<ReuseEfx>(true)) {
    if (efx->gameObject != gameObject) efx->ReUse();
  }
}

// The callback is taken by value so that it lives in the coroutine across the wait.
engine::Routine Enemy_Die_Parent::DelayCallEfx(std::function<void()> callBack) {
  co_await engine::WaitForSeconds(timeDelayCallEfx);
  if (callBack) callBack();
}

}  // namespace game
