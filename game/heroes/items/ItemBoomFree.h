#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/heroes/items/MinusHeartEnemy.h"

namespace game {

// The free bomb's animated child: the bomb falls, warns and explodes once, leaving its
// damage zone for a moment, and the bomb goes back to the item pool.
class ItemBoomFree : public engine::Behaviour {
 public:
  engine::Handle<MinusHeartEnemy> minusHeartEnemyScript;
  Sub_Sound::Clips aClipPrepareAttack;
  Sub_Sound::Clips aClipExplose;
  // The animation's timeline in game seconds: the warning, then the blast.
  float timePrepareAttack = 0.3f;
  float timeAttack = 0.8f;

  void OnEnable() override;
  void CallSoundAttack();
  void Attack();

 private:
  engine::Routine Fall();
  engine::RoutineHandle corFall;
};

}  // namespace game
