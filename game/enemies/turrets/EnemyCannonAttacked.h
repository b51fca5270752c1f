#pragma once

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"
#include "engine/sound/AudioClip.h"
#include "game/enemies/unit/Enemy_GetComponentData.h"

namespace game {

class EnemyCannonControl;

// The damage side of an enemy turret (and of the map-30 boss's body): hits and heals
// scaled by the time scale, burns, the health bar, and one death per appearance.
class EnemyCannonAttacked : public Enemy_GetComponentData {
 public:
  bool isViberate = false;
  // Seconds a burn lasts after the last touch of fire.
  float timeBurned = 2;
  float radiusCheckAttacked = 1;
  engine::Handle<engine::GameObject> objEfxBurned;
  // The bar's fill, scaled along x; its parent is the bar's frame.
  engine::Handle<engine::Transform> tra_Heart;
  // Absent on the map-30 boss.
  engine::Handle<EnemyCannonControl> enemyControlScript;
  std::vector<engine::AudioClipPtr> clipWhenDie;
  // Run at the end of every death.
  std::function<void()> whenDie;
  engine::Handle<engine::BoxCollider2D> boxThis;
  engine::Handle<engine::GameObject> objEfxPlusHeart;

  static constexpr engine::Vector3 posNull{-1000, 1000, 1000};
  engine::Vector3 localScaleHeart;
  engine::Vector3 localScaeHeartDefault = posNull;
  float heartCurrent = -1;
  bool isEnemyDie = false;
  bool isAppear = false;
  float mHeartWhenBurning = 0;
  float checkTimeBurn = 0;

  void Start() override;
  void Update() override;

  // Full health, collider on, alive.
  void Appear();
  // Positive heals (with the heal effect), negative hurts; both times the time scale.
  void SetAddHeart(float minusHeart);
  void WhenMinusHeart();
  // The death with its reward and callback, once per appearance.
  void WhenDie();
  // Put out while alive: dead for this appearance without reward or callback.
  void WhenPutOut();

 private:
  void Wire();
  std::vector<engine::Collider2D*> touching_;
  int bulletMask_ = 0;
};

}  // namespace game
