/*
 * Turns overlapping bullet-layer colliders into health, speed and burn changes on the unit's
 * shared state. Appear must run first: it fills the health, registers CheckEnemyDie as the state's
 * callback and lets Update work. Each frame Update levels the bar, passes the touching sources of
 * a matching terrain to TouchDamage, ends slows once nothing touches and advances the burn. Health
 * changes go through SetAddHeart into the state, whose callback comes back to CheckEnemyDie for
 * the bar and the death report.
 */
#include "game/enemies/unit/Enemy_Attacked_Parent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"
#include "game/battle/CheckLisEnemy.h"
#include "game/battle/interfaces/IGetDamage.h"
#include "game/enemies/unit/Enemy_Data_InObj.h"
#include "game/enemies/unit/Enemy_Die_Parent.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/foundation/geometry/TypeLayer.h"
#include "game/heroes/Sub_Item.h"
#include "game/presentation/effects/pool/Sub_Efx.h"
#include "game/presentation/effects/sprite/OnMaterialHit.h"

namespace game {

namespace {

// A damage source's amount as whole speed points, halves to the even one; wild amounts
// from data stay within an int.
int SpeedPoints(float amount) {
  // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
  const float rounded = std::nearbyint(amount);
  // The negated comparison also catches NaN, which ends at the negative bound; converting NaN or
  // an out-of-range float to int would be undefined.
  if (!(std::fabs(rounded) < 1.0e9f)) return rounded > 0 ? 1000000000 : -1000000000;
  return static_cast<int>(rounded);
}

// The item script may sit on the collider's own object or on its direct parent.
bool HasItem(engine::GameObject* obj) {
  if (obj->GetComponent<Sub_Item>()) return true;
  engine::Transform* parent = obj->transform->Parent();
  return parent && parent->gameObject->GetComponent<Sub_Item>();
}

}  // namespace

engine::Transform* Enemy_Attacked_Parent::BarFrame() const {
  engine::Transform* fill = tra_Heart.Get();
  return fill ? fill->Parent() : nullptr;
}

// Two slopes, then a clamp: 5000 health gives 3.5, raised to 4; 10000 gives 7; 59000 gives 7.5;
// from 500000 on the width stays at 12.
float Enemy_Attacked_Parent::BarWidth(float heartFull) {
  float w = heartFull <= 10000 ? heartFull * 7 / 10000 : 7 + (heartFull - 10000) / 49000 * 0.5f;
  return std::clamp(w, 4.0f, 12.0f);
}

IGetDamage* Enemy_Attacked_Parent::DamageSourceOf(engine::GameObject* obj) {
  IGetDamage* source = nullptr;
  if (engine::Transform* parent = obj->transform->Parent()) source = parent->gameObject->GetComponent<IGetDamage>();
  return source ? source : obj->GetComponent<IGetDamage>();
}

void Enemy_Attacked_Parent::ShowHealEffect(engine::Handle<engine::GameObject>& efx, engine::Transform* unit,
                                           float minusHeart, float heart, float full) {
  if (minusHeart > 0 && heart < full && (!efx || !efx->ActiveInHierarchy())) {
    efx = Sub_Efx::CallEfx(TypeEfx::efxPlusHeart, unit, unit->Position(), 1);
  }
}

void Enemy_Attacked_Parent::Start() {
  // The layer table is fixed for the run, so the mask is looked up once.
  bulletMask_ = Static_Function::GetMask(TypeLayer::BulletCannon);
  if (!enemyDie) enemyDie = gameObject->GetComponent<Enemy_Die_Parent>();
  if (!boxThis) boxThis = gameObject->GetComponent<engine::BoxCollider2D>();
  // The radius is half the sum of the box's sides, scaled by x: a 1 by 2 box at scale 0.5 gives
  // 0.75. Without a box the radius keeps its set value.
  if (boxThis) {
    const engine::Vector2 size = boxThis->Size();
    radiusCheckAttacked = (size.x + size.y) * transform->LocalScale().x * 0.5f;
  }
  if (dataEnemy) heartOld = dataEnemy->GetHeartDefault();
}

void Enemy_Attacked_Parent::Appear() {
  WireData();
  // A pooled object can appear before its Start has run, so the mask is looked up here while it is
  // still 0.
  if (bulletMask_ == 0) bulletMask_ = Static_Function::GetMask(TypeLayer::BulletCannon);
  if (objEfxBurned) objEfxBurned->SetActive(false);
  engine::Transform* frame = BarFrame();
  if (frame) frame->gameObject->SetActive(false);
  if (dataEnemy) {
    // The state stores this callback, so it captures a handle instead of a bare pointer and does
    // nothing once the component is gone.
    engine::Handle<Enemy_Attacked_Parent> self(this);
    dataEnemy->SetHeartDefault([self] {
      if (self) self->CheckEnemyDie();
    });
  }
  // Needs the full health set just above, since the frame's width is computed from it.
  ScaleParentTraHeart();
  if (frame && barOffset_ == posNull) barOffset_ = frame->LocalPosition();
  if (engine::Transform* fill = tra_Heart.Get()) {
    // The first appearance records the fill's built scale; later ones restore it, because
    // CheckEnemyDie shrinks its x as health falls.
    if (localScaeHeartDefault == posNull) {
      localScaeHeartDefault = fill->LocalScale();
    } else {
      fill->SetLocalScale(localScaeHeartDefault);
    }
    localScaleHeart = fill->LocalScale();
  }
  isInit = true;
  // Puts the burn clock beyond its limit, so a burn from the previous appearance does not carry
  // on.
  checkTimeBurn = timeBurned + 1000;
  if (objEfxPlusHeart) objEfxPlusHeart->SetActive(false);
  gameObject->SetActive(true);
  CheckLisEnemy::AddEnemyToLisOn(gameObject);
}

void Enemy_Attacked_Parent::ScaleParentTraHeart() {
  engine::Transform* frame = BarFrame();
  if (!frame || !dataEnemy) return;
  engine::Transform* holder = frame->Parent();
  // While detached, the frame's local scale is not multiplied by the enemy's scale, so the width
  // means the same on every enemy. Attaching it again keeps that size.
  frame->SetParent(nullptr, true);
  frame->SetLocalScale({BarWidth(dataEnemy->GetHeartDefault()), 1.5f, 0.1f});
  frame->SetParent(holder, true);
}

void Enemy_Attacked_Parent::SetAddHeart(TypeTerrain typeTerrain, float minusHeart) {
  if (!dataEnemy || !Static_Function::IsSameTypeTerrain(dataEnemy->GetTypeTerrain(), typeTerrain)) return;
  SetAddHeart(minusHeart);
}

void Enemy_Attacked_Parent::SetAddHeart(float minusHeart) {
  if (!dataEnemy) return;
  // Asked before the health changes, so a heal that brings the unit to full still shows its
  // effect.
  ShowHealEffect(objEfxPlusHeart, transform, minusHeart, dataEnemy->GetHeart(), dataEnemy->GetHeartDefault());
  // At a time scale of 2 a change of -10 takes 20 health; at 0 it takes none.
  dataEnemy->AddHeart(engine::Time::TimeScale() * minusHeart);
}

void Enemy_Attacked_Parent::CheckEnemyDie() {
  if (!dataEnemy) return;
  heartCurrent = dataEnemy->GetHeart();
  if (heartCurrent < heartOld && onMateHitScript) onMateHitScript->OnMaterial();
  const float full = dataEnemy->GetHeartDefault();
  engine::Transform* frame = BarFrame();
  // Within 1 point of full the unit counts as unhurt: the bar is hidden and the rest is skipped.
  if (heartCurrent >= full - 1) {
    if (frame) frame->gameObject->SetActive(false);
    return;
  }
  if (frame) frame->gameObject->SetActive(true);
  if (engine::Transform* fill = tra_Heart.Get(); fill && full > 0) {
    engine::Vector3 scale = fill->LocalScale();
    // Always computed from the recorded scale, not the present one, so repeated hits do not
    // compound: 30 of 120 health with a built x of 0.8 gives 0.2.
    scale.x = heartCurrent * localScaeHeartDefault.x / full;
    fill->SetLocalScale(scale);
    localScaleHeart = scale;
  }
  if (heartCurrent < 1) ReportDeath();
  heartOld = heartCurrent;
}

void Enemy_Attacked_Parent::ReportDeath() {
  // The reward travels as the score of the death event; the base death handler reads the money it
  // pays from the state itself.
  if (enemyDie && dataEnemy) enemyDie->Die(TypeEnemyDie::heartZero, dataEnemy->GetMoneyWhenDie());
}

void Enemy_Attacked_Parent::SlowBy(float amount) { dataEnemy->AddSpeedMoveToSlow(-SpeedPoints(amount)); }

// Runs for each matching source in every frame of contact, so a case that must not repeat needs
// its own guard.
void Enemy_Attacked_Parent::TouchDamage(engine::Collider2D* colli, IGetDamage& source) {
  switch (source.GetTypeDamageAttack()) {
    case TypeDamageAttack::pk_Heart:
      SetAddHeart(-source.GetDamage(colli->gameObject));
      break;
    case TypeDamageAttack::pk_slow:
      if (HasItem(colli->gameObject)) {
        isSlowedByItem = true;
        timeSlowByItemTarget = engine::Time::GameTime() + timeSlowedByItem;
        SlowBy(source.GetDamage(nullptr));
      } else if (typeMinusSpeed == TypeMinusSpeed::normal && dataEnemy->isSpeedMoveWithDefault()) {
        isSlowedByCannon = true;
        SlowBy(source.GetDamage(nullptr));
      }
      break;
    case TypeDamageAttack::pk_burnFire:
      // Elapsed burn time starts again at 0 on each contact, so the full burn time counts from the
      // last touch.
      checkTimeBurn = 0;
      mHeartWhenBurning = source.GetDamage(nullptr);
      // A negative burn is a heal of this frame only.
      if (mHeartWhenBurning < 0) checkTimeBurn = timeBurned - engine::Time::DeltaTime();
      break;
    case TypeDamageAttack::pk_showTime:
      // A unit whose speed is already changed is left alone, which also keeps the six-second limit
      // from being extended during contact.
      if (!dataEnemy->isSpeedMoveWithDefault()) break;
      isShowTime = true;
      timeSlow = engine::Time::GameTime() + 6;
      if (typeMinusSpeed == TypeMinusSpeed::normal) {
        SlowBy(source.GetDamage(nullptr));
      } else {
        dataEnemy->SetSpeedMove(1);
      }
      break;
    default:
      break;
  }
}

void Enemy_Attacked_Parent::Update() {
  if (!isInit || !dataEnemy) return;
  if (engine::Transform* frame = BarFrame(); frame && frame->gameObject->ActiveSelf()) {
    // Only a turned bar is set back, so a level one is not marked as moved every frame.
    if (!(frame->Rotation() == engine::Quaternion::Identity())) frame->SetRotation(engine::Quaternion::Identity());
    // The bar's offset turns back too, so it stays above the enemy rather than circling it.
    if (engine::Transform* holder = frame->Parent(); holder && !(barOffset_ == posNull)) {
      // Undoes the holder's turn: with the holder at 90 degrees, an offset of (0, 1) is stored as
      // (1, 0), which the holder turns back to (0, 1).
      const engine::Vector3 offset = engine::Quaternion::Inverse(holder->Rotation()) * barOffset_;
      if (!(frame->LocalPosition() == offset)) frame->SetLocalPosition(offset);
    }
  }

  engine::Physics2D::OverlapCircleAll(engine::Vector2(transform->Position()), radiusCheckAttacked, touching_,
                                      engine::LayerMask{bulletMask_});
  const TypeTerrain terrain = dataEnemy->GetTypeTerrain();
  for (engine::Collider2D* colli : touching_) {
    IGetDamage* source = DamageSourceOf(colli->gameObject);
    if (!source) continue;
    if (!Static_Function::IsSameTypeTerrain(terrain, source->GetTypeTerrain())) continue;
    TouchDamage(colli, *source);
  }

  // Speed is restored only in a frame without any bullet-layer contact: a cannon slow ends at
  // once, an item slow after its time. While an item slow lasts, the end of pk_showTime is not
  // checked.
  if (touching_.empty()) {
    if (isSlowedByCannon) {
      dataEnemy->SetSpeedMoveReturnDefault();
      isSlowedByCannon = false;
    }
    if (isSlowedByItem) {
      if (engine::Time::GameTime() > timeSlowByItemTarget) {
        dataEnemy->SetSpeedMoveReturnDefault();
        isSlowedByItem = false;
      }
    } else if (isShowTime && engine::Time::GameTime() > timeSlow) {
      dataEnemy->SetSpeedMoveReturnDefault();
      isShowTime = false;
    }
  }

  // The burn takes its amount once per frame, not per second, until the elapsed time reaches
  // timeBurned.
  if (checkTimeBurn < timeBurned) {
    SetAddHeart(-mHeartWhenBurning);
    checkTimeBurn += engine::Time::DeltaTime();
    if (engine::GameObject* flame = objEfxBurned.Get(); flame && !flame->ActiveSelf()) flame->SetActive(true);
  } else if (engine::GameObject* flame = objEfxBurned.Get(); flame && flame->ActiveSelf()) {
    flame->SetActive(false);
  }

  // Catches health lowered without the callback, as AddHeartNotCheck does. The death handler
  // ignores repeated reports within one appearance.
  if (dataEnemy->GetHeart() < 1) ReportDeath();
}

}  // namespace game
