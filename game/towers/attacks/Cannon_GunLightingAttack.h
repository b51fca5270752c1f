#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/towers/attacks/Cannon_Attack_Base.h"

namespace game::Cannon {

// The slow-bomb tower: one bomb per timeWaitFireOneBullet seconds of game time, thrown to
// where the target stands at the throw, bursting with a splash of radius 1.
class Cannon_GunLightingAttack : public Cannon_Attack_Base {
 public:
  void Appear() override;
  void Attack() override;
  void StopAttack() override {}
  // A bomb's arrival.
  void MinusHeartEnemy(engine::GameObject* objBullet);

  float timeWaitFireOneBullet = 1.5f;
  std::vector<engine::Handle<engine::GameObject>> arr_ObjBullet;
  Sub_Sound::Clips arrClipGun;
  Sub_Sound::Clips arrClipRocketExplose;
  float timeWaitFireCount = 0.0f;
  int indexBullet = 0;
};

// The tower of battle item 6: always at the top level, boosting itself whenever charged,
// and bombing only while the boost runs.
class Cannon_Item6_Attack : public Cannon_Attack_Base {
 public:
  void Appear() override;
  void Attack() override;
  void StopAttack() override;
  void MinusHeartEnemy(engine::GameObject* objBullet);

  float timeWaitFireOneBullet = 0.25f;
  engine::Handle<engine::SpriteRenderer> srItem6;
  std::vector<std::shared_ptr<const engine::Sprite>> sprGun;
  std::vector<engine::Handle<engine::GameObject>> arr_ObjBullet;
  Sub_Sound::Clips arrClipGun;
  Sub_Sound::Clips arrClipRocketExplose;
  float timeWaitFireCount = 0.0f;
  int indexBullet = 0;
  float timeSetSprGunCount = 0.0f;

 private:
  void ShowGun(size_t i);
};

// Both timed-shot towers throw a bomb the same way: from the tower to the target's place
// of the moment, each pool entry in turn.
class TimedShotBomb {
 public:
  using Arrival = void (*)(Cannon_Attack_Base& owner, engine::GameObject* bomb);
  static void Throw(Cannon_Attack_Base& owner, std::vector<engine::Handle<engine::GameObject>>& pool, int& indexBullet,
                    Arrival arrival);
  // Bombs a switched-off tower left in the air (their flights ended with it) go off.
  static void ClearPool(std::vector<engine::Handle<engine::GameObject>>& pool);
  // Every enemy collider within radius 1 of the bomb loses the tower's damage once.
  static void Splash(Cannon_Attack_Base& owner, engine::GameObject* bomb);
};

}  // namespace game::Cannon
