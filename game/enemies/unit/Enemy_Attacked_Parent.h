#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"
#include "game/battlefield/TypeTerrain.h"
#include "game/enemies/unit/Enemy_GetComponentData.h"

namespace game {

class Enemy_Die_Parent;
class IGetDamage;
class OnMaterialHit;

// The damage handler of an enemy: health changes scaled by the time scale, slows by towers,
// items and the freezing kind, burns, the health bar, and the death report.
class Enemy_Attacked_Parent : public Enemy_GetComponentData {
 public:
  enum class TypeMinusSpeed : int { normal = 0, notMinusSpeed = 1 };

  float timeBurned = 0;
  float timeSlowedByItem = 10;
  // The bar's fill; its parent is the bar frame.
  engine::Handle<engine::Transform> tra_Heart;
  engine::Handle<engine::GameObject> objEfxBurned;
  TypeMinusSpeed typeMinusSpeed = TypeMinusSpeed::normal;
  engine::Handle<OnMaterialHit> onMateHitScript;
  engine::Handle<engine::BoxCollider2D> boxThis;
  engine::Handle<Enemy_Die_Parent> enemyDie;

  // Marks a scale not yet recorded.
  static constexpr engine::Vector3 posNull{-1000, 1000, 1000};
  engine::Vector3 localScaleHeart;
  engine::Vector3 localScaeHeartDefault = posNull;
  float radiusCheckAttacked = 1;
  float mHeartWhenBurning = 0;
  bool isSlowedByItem = false;
  bool isShowTime = false;
  float timeSlowByItemTarget = 0;
  float timeSlow = 0;
  bool isSlowedByCannon = false;
  float checkTimeBurn = 0;
  bool isInit = false;
  engine::Handle<engine::GameObject> objEfxPlusHeart;
  float heartOld = -1;
  float heartCurrent = -1;

  void Start() override;
  void Update() override;

  // A hit or heal from a shooter; applied only when the terrain shares a flag with the enemy's.
  virtual void SetAddHeart(TypeTerrain typeTerrain, float minusHeart);
  // Negative damages, positive heals, both times the time scale.
  void SetAddHeart(float minusHeart);
  // Full health, hidden bar and burn, switched on and listed as live.
  void Appear();
  // Frame width from the full health, independent of the enemy's own scale.
  void ScaleParentTraHeart();
  // After every health change: flash, bar, death report.
  void CheckEnemyDie();

  // The frame width for a full health: 4 to 12.
  static float BarWidth(float heartFull);
  // The damage source a bullet-layer collider's object carries: on its parent, else on itself.
  static IGetDamage* DamageSourceOf(engine::GameObject* obj);
  // A heal of a unit below full health shows the pooled heal effect under it, unless one shows.
  static void ShowHealEffect(engine::Handle<engine::GameObject>& efx, engine::Transform* unit, float minusHeart,
                             float heart, float full);

 private:
  void TouchDamage(engine::Collider2D* colli, IGetDamage& source);
  void SlowBy(float amount);
  void ReportDeath();
  engine::Transform* BarFrame() const;

  int bulletMask_ = 0;
  // The bar frame's offset from the enemy as built, unturned.
  engine::Vector3 barOffset_ = posNull;
  // Reused between frames, so the per-frame query allocates nothing.
  std::vector<engine::Collider2D*> touching_;
};

}  // namespace game
