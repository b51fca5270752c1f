/*
 * Takes one boss part from its delayed health boost to its death. Appear schedules AddHeart; Die
 * cancels it, reports to the shield, plays the effects and switches the object off.
 */
#include "game/enemies/bosses/Enemy_BossLazerRoket_Die.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/enemies/bosses/Enemy_BossLazerRoket_CheckBox.h"
#include "game/enemies/unit/Enemy_Attacked_Parent.h"
#include "game/enemies/unit/Enemy_Data_InObj.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/presentation/effects/pool/Sub_Efx.h"

namespace game::Enemy {

void Enemy_BossLazerRoket_Die::Appear() {
  // A body back from the pool shows its parts whole again.
  if (engine::GameObject* wreck = objEfx.Get()) wreck->SetActive(false);
  Invoke("AddHeart", kDelayBoost, [this] { AddHeart(); });
}

void Enemy_BossLazerRoket_Die::AddHeart() {
  Enemy_Data_InObj* data = gameObject->GetComponent<Enemy_Data_InObj>();
  if (!data || isLeftPlay) return;
  // Both values grow by the same factor, so the share of health left is kept: 60 of 100 becomes
  // 1860 of 3100. The health bar is rescaled only after both have changed.
  data->heartDefault = data->heartDefault * kRateBoost;
  data->heart = data->heart * kRateBoost;
  if (Enemy_Attacked_Parent* attacked = gameObject->GetComponent<Enemy_Attacked_Parent>())
    attacked->ScaleParentTraHeart();
}

void Enemy_BossLazerRoket_Die::Die(TypeEnemyDie typeDie, int score) {
  (void)typeDie;
  (void)score;
  if (isLeftPlay) return;
  // Set before the calls below, so that a second Die, even one made from inside them, returns at
  // once and reports nothing twice.
  isLeftPlay = true;
  // A part destroyed within the first 2 s must not have its health raised afterwards.
  CancelInvoke("AddHeart");
  if (Enemy_BossLazerRoket_CheckBox* shield = enemy_BossLazerRoket_CheckBox.Get())
    shield->WhenAccessoriesDie(transform);
  if (!arr_AudioClip.empty()) Sub_Sound::PlaySoundSingleStatic(engine::Random::Pick(arr_AudioClip), true);
  Sub_Efx::CallEfx(gameObject, transform->Position());
  if (engine::GameObject* wreck = objEfx.Get()) {
    wreck->transform->SetPosition(transform->Position());
    wreck->SetActive(true);
  }
  gameObject->SetActive(false);
}

}  // namespace game::Enemy
