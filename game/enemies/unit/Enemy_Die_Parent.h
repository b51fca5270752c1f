#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/sound/AudioClip.h"
#include "game/enemies/unit/TypeEnemyDie.h"

namespace game {

// The standard death of an enemy: killed (pays its reward with the death effect) or escaped
// (costs a heart); either way back to the pool, off the live list and switched off, with one
// EnemyDie event per appearance.
class Enemy_Die_Parent : public engine::Behaviour {
 public:
  // Achievement unlocked when this enemy leaves play; none at 0 or less.
  int indexAchivement = -1;
  // Shake the camera when it leaves play.
  bool isViberate = false;
  // One of them plays when it leaves play.
  std::vector<engine::AudioClipPtr> arr_AudioClip;
  float timeDelayCallEfx = 0.2f;

  // Called by the appearance before Appear: the next Die takes effect again.
  void ReadyForAppearance() { isLeftPlay = false; }
  // Prepares a new appearance; nothing in the base.
  virtual void Appear() {}
  // The enemy leaves play: killed (with its reward) or escaped (with 0). Once per appearance.
  virtual void Die(TypeEnemyDie typeDie, int score);

  void WhenDieDefault(TypeEnemyDie typeDie);
  // Pooled effects hanging under the enemy go back to their pools at once.
  void ReuseThis();
  // Waits timeDelayCallEfx seconds of game time, then runs the callback.
  engine::Routine DelayCallEfx(std::function<void()> callBack);

 protected:
  // The current appearance has ended in a death or escape.
  bool isLeftPlay = false;
};

}  // namespace game
