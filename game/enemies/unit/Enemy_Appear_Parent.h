#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/sound/AudioClip.h"

namespace game {

class Enemy111;
class Enemy_Attacked_Parent;
class Enemy_Die_Parent;
class Enemy_Move_Parent;
class IntityPath;
namespace Enemy {
class Enemy_BossLazerRoket_CheckBox;
}

// Brings a pooled enemy into play: resets every role and starts the walk.
class Enemy_Appear_Parent : public engine::Behaviour {
 public:
  // Played at every appearance, when set.
  engine::AudioClipPtr aClipAppear;
  engine::Handle<Enemy_Move_Parent> enemyMove;
  engine::Handle<Enemy_Attacked_Parent> enemyAttacked;
  engine::Handle<Enemy_Die_Parent> enemyDie;
  engine::Handle<Enemy111> enemy111Script;
  // The rocket and laser boss's shield, reset at every appearance; none on other kinds.
  engine::Handle<Enemy::Enemy_BossLazerRoket_CheckBox> enemy_BossLazerRoket_CheckBox;

  void Awake() override;
  // At that point of the lane, or on a road of the walker's own choosing when there is none.
  virtual void Appear(int indexPosInLisToMove, std::shared_ptr<IntityPath> intityPathMove, bool isAppearFromFly);
  // Look, health, bar, live list, walker and death handler made ready.
  void AppearSetUp();

 private:
  void Wire();
  bool wired_ = false;
};

}  // namespace game
