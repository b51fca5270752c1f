/*
 * Times a bomb from the moment it is enabled; each enabling starts the timeline afresh, so a
 * reused bomb works again.
 */
#include "game/heroes/items/ItemBoomFree.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/placing/Sub_CreatNewObj.h"
#include "game/presentation/effects/pool/Sub_Efx.h"

namespace game {

void ItemBoomFree::OnEnable() {
  StopRoutine(corFall);
  corFall = StartRoutine(Fall());
}

engine::Routine ItemBoomFree::Fall() {
  co_await engine::WaitForSeconds(timePrepareAttack);
  CallSoundAttack();
  // Both times count from the start, so with 0.3 and 0.8 this waits the remaining 0.5 s.
  co_await engine::WaitForSeconds(timeAttack - timePrepareAttack);
  Attack();
}

void ItemBoomFree::CallSoundAttack() { Sub_Sound::PlaySoundSingleStatic(aClipPrepareAttack); }

void ItemBoomFree::Attack() {
  Sub_Sound::PlaySoundSingleStatic(aClipExplose);
  const engine::Vector3 at = transform->Position();
  // The zone leaves its parent in this call, so switching the bomb off below does not hide it.
  if (MinusHeartEnemy* zone = minusHeartEnemyScript.Get()) zone->StartMinusHeart(at);
  Sub_Efx::CallEfx(TypeEfx::efxExplosionRocket, at, 1.0f);
  engine::Transform* parent = transform->Parent();
  engine::GameObject* bomb = parent ? parent->gameObject : gameObject;
  Sub_CreatNewObj::AddItemToLisOff(bomb);
  bomb->SetActive(false);
}

}  // namespace game
