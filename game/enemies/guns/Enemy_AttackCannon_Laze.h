#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/sound/AudioClip.h"
#include "game/enemies/guns/Enemy_AttackCannon_Parent.h"
#include "game/towers/shared/Bullet.h"

namespace game {

class AttackLazeParent;

// A looping laser: the beam reaches the target and hurts it every frame it attacks.
class Enemy_AttackCannon_Laze : public Enemy_AttackCannon_Parent {
 public:
  Bullet bullet;
  std::vector<engine::AudioClipPtr> arrClip;
  bool isPlaySound = false;
  engine::Handle<AttackLazeParent> attackScript;

  void Awake() override;
  void Attack() override;
  void StopAttack() override;
  // A dead (pooled) enemy leaves no beam loop playing.
  void OnDisable() override;
};

}  // namespace game
