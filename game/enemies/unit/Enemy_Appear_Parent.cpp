/*
 * Puts a pooled enemy back into play in two stages: AppearSetUp resets the sibling components,
 * then Appear plays the sound and gives the lane to the walker. The reset skips siblings the kind
 * does not have, while a missing walker ends Appear with a log line. The sibling handles are
 * looked up once and shared by both stages.
 */
#include "game/enemies/unit/Enemy_Appear_Parent.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/enemies/Enemy_Move_Parent.h"
#include "game/enemies/bosses/Enemy_BossLazerRoket_CheckBox.h"
#include "game/enemies/unit/Enemy111.h"
#include "game/enemies/unit/Enemy_Attacked_Parent.h"
#include "game/enemies/unit/Enemy_Die_Parent.h"
#include "game/foundation/sound/Sub_Sound.h"

namespace game {

void Enemy_Appear_Parent::Awake() {
  // Siblings added by a template are all there by now.
  wired_ = false;
  Wire();
}

// The flag is set even when a sibling is missing, so an empty handle stays empty until Awake
// clears the flag and searches again.
void Enemy_Appear_Parent::Wire() {
  if (wired_) return;
  wired_ = true;
  enemyMove = gameObject->GetComponent<Enemy_Move_Parent>();
  enemyAttacked = gameObject->GetComponent<Enemy_Attacked_Parent>();
  enemyDie = gameObject->GetComponent<Enemy_Die_Parent>();
  enemy111Script = gameObject->GetComponent<Enemy111>();
  enemy_BossLazerRoket_CheckBox = gameObject->GetComponent<Enemy::Enemy_BossLazerRoket_CheckBox>();
}

void Enemy_Appear_Parent::AppearSetUp() {
  Wire();
  // The look comes before the damage handler, whose Appear switches the object on; the right look
  // and shadow are then already in place.
  if (Enemy111* look = enemy111Script.Get()) look->ApplyLook();
  if (Enemy::Enemy_BossLazerRoket_CheckBox* shield = enemy_BossLazerRoket_CheckBox.Get()) shield->Appear();
  if (Enemy_Attacked_Parent* attacked = enemyAttacked.Get()) attacked->Appear();
  if (Enemy_Move_Parent* move = enemyMove.Get()) move->Appear();
  if (Enemy_Die_Parent* die = enemyDie.Get()) {
    // Reopening Die is a separate call because Appear is virtual and an override, such as the
    // bomb's, need not call the base.
    die->ReadyForAppearance();
    die->Appear();
  }
}

void Enemy_Appear_Parent::Appear(int indexPosInLisToMove, std::shared_ptr<IntityPath> intityPathMove,
                                 bool isAppearFromFly) {
  AppearSetUp();
  if (aClipAppear) Sub_Sound::PlaySoundSingleStatic(aClipAppear, true);
  enemyMove = gameObject->GetComponent<Enemy_Move_Parent>();
  if (!enemyMove) {
    engine::Log::Info("BUG DICH KHONG RA QUAN");
    return;
  }
  enemyMove->StartMove(indexPosInLisToMove, std::move(intityPathMove), isAppearFromFly);
}

}  // namespace game
