/*
 * Turns bullets touching the turret into health changes and, below 1 health, into a death. Update
 * gathers the sources in a circle and applies direct hits at once, while fire only sets a timer
 * that is worked off after the loop. Each change goes through SetAddHeart to the data component,
 * whose callback redraws the bar and may end in WhenDie. isAppear and isEnemyDie gate all this,
 * and Appear must run to open it.
 */
#include "game/enemies/turrets/EnemyCannonAttacked.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/battle/interfaces/IGetDamage.h"
#include "game/enemies/turrets/EnemyCannonControl.h"
#include "game/enemies/unit/Enemy_Attacked_Parent.h"
#include "game/enemies/unit/Enemy_Data_InObj.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/presentation/effects/pool/Sub_Efx.h"
#include "game/presentation/effects/shake/VibrateCamera.h"

namespace game {

// Fills only what is still empty, so it can be called from each entry point, whichever comes
// first.
void EnemyCannonAttacked::Wire() {
  WireData();
  if (!boxThis) boxThis = gameObject->GetComponent<engine::BoxCollider2D>();
  if (bulletMask_ == 0) bulletMask_ = Static_Function::GetMask(TypeLayer::BulletCannon);
}

void EnemyCannonAttacked::Start() {
  Wire();
  // Towers see the turret only once it is armed.
  if (!isAppear && boxThis) boxThis->SetEnabled(false);
}

void EnemyCannonAttacked::Appear() {
  Wire();
  isEnemyDie = false;
  isAppear = true;
  // Puts the timer well past the burn's length, so a burn from an earlier appearance does not go
  // on.
  checkTimeBurn = timeBurned + 1000;
  if (objEfxBurned) objEfxBurned->SetActive(false);
  if (dataEnemy) {
    engine::Handle<EnemyCannonAttacked> self(this);
    dataEnemy->SetHeartDefault([self] {
      if (self) self->WhenMinusHeart();
    });
  }
  if (engine::Transform* fill = tra_Heart.Get()) {
    // posNull marks a size not yet stored. The first appearance stores the bar's full size; later
    // ones restore it, as the last death left the bar shrunk.
    if (localScaeHeartDefault == posNull) {
      localScaeHeartDefault = fill->LocalScale();
    } else {
      fill->SetLocalScale(localScaeHeartDefault);
    }
    localScaleHeart = fill->LocalScale();
  }
  if (boxThis) boxThis->SetEnabled(true);
}

void EnemyCannonAttacked::SetAddHeart(float minusHeart) {
  Wire();
  if (!dataEnemy) return;
  // Comes before the change, so the effect is given the health as it was.
  Enemy_Attacked_Parent::ShowHealEffect(objEfxPlusHeart, transform, minusHeart, dataEnemy->GetHeart(),
                                        dataEnemy->GetHeartDefault());
  // Touching bullets hurt in every frame, so the amount follows the game's speed: -5 takes 10 at a
  // time scale of 2 and nothing at 0.
  dataEnemy->AddHeart(minusHeart * engine::Time::TimeScale());
}

void EnemyCannonAttacked::WhenMinusHeart() {
  if (!dataEnemy) return;
  heartCurrent = dataEnemy->GetHeart();
  if (engine::Transform* fill = tra_Heart.Get()) {
    if (engine::Transform* frame = fill->Parent()) frame->gameObject->SetActive(true);
    const float full = dataEnemy->GetHeartDefault();
    if (full > 0 && localScaeHeartDefault != posNull) {
      engine::Vector3 scale = fill->LocalScale();
      // With a full width of 0.8, 30 of 120 health gives 0.2.
      scale.x = heartCurrent * localScaeHeartDefault.x / full;
      fill->SetLocalScale(scale);
      localScaleHeart = scale;
    }
  }
  // The limit is 1, not 0: a turret with 0.5 health left is dead.
  if (heartCurrent < 1) WhenDie();
}

void EnemyCannonAttacked::WhenDie() {
  if (isEnemyDie) return;
  // Set first: the reward and the callback may hit the turret again.
  isEnemyDie = true;
  // In other scenes the death has no sound, reward or effect, but the control and the callback
  // still run.
  if (engine::Engine::ActiveSceneName() == "PlayGame") {
    if (!clipWhenDie.empty()) Sub_Sound::PlaySoundSingleStatic(clipWhenDie);
    if (dataEnemy) Sub_GamePlay::AddMoneyControlStatic(dataEnemy->GetMoneyWhenDie(), nullptr);
    Sub_Efx::CallEfx(gameObject, transform->Position());
    if (isViberate) VibrateCamera::ActionVibrateStatic(20);
  }
  if (EnemyCannonControl* control = enemyControlScript.Get()) control->WhenTurretDie();
  if (whenDie) whenDie();
}

void EnemyCannonAttacked::WhenPutOut() {
  // Marking it dead makes a later WhenDie return at once, which keeps the reward and callback from
  // running.
  isEnemyDie = true;
  isAppear = false;
}

void EnemyCannonAttacked::Update() {
  if (!isAppear || isEnemyDie || !dataEnemy) return;
  engine::Physics2D::OverlapCircleAll(engine::Vector2(transform->Position()), radiusCheckAttacked, touching_,
                                      engine::LayerMask{bulletMask_});
  const TypeTerrain terrain = dataEnemy->GetTypeTerrain();
  // Sources are read as handles: a hit may switch the source or this turret off.
  std::vector<engine::Handle<engine::GameObject>> sources;
  sources.reserve(touching_.size());
  for (engine::Collider2D* colli : touching_) sources.emplace_back(colli->gameObject);
  for (const engine::Handle<engine::GameObject>& src : sources) {
    engine::GameObject* obj = src.Get();
    // An earlier hit in this loop may have killed the turret; the remaining sources are then
    // passed over.
    if (!obj || isEnemyDie) continue;
    IGetDamage* source = Enemy_Attacked_Parent::DamageSourceOf(obj);
    if (!source) {
      engine::Log::Info("EnemyCannonAttacked: a bullet without a damage source, skipped");
      continue;
    }
    if (!Static_Function::IsSameTypeTerrain(terrain, source->GetTypeTerrain())) continue;
    switch (source->GetTypeDamageAttack()) {
      case TypeDamageAttack::pk_Heart:
        SetAddHeart(-source->GetDamage(obj));
        break;
      case TypeDamageAttack::pk_burnFire:
        // Each touch restarts the burn, and the damage of the last source read replaces the one
        // before.
        checkTimeBurn = 0;
        mHeartWhenBurning = source->GetDamage(nullptr);
        // Negative fire damage heals, so the timer is left about one frame short of its end: it
        // acts once instead of for the whole burn.
        if (mHeartWhenBurning < 0) checkTimeBurn = timeBurned - engine::Time::DeltaTime();
        break;
      default:
        break;
    }
  }
  if (isEnemyDie) return;
  if (checkTimeBurn < timeBurned) {
    SetAddHeart(-mHeartWhenBurning);
    checkTimeBurn += engine::Time::DeltaTime();
    if (objEfxBurned && !objEfxBurned->ActiveSelf()) objEfxBurned->SetActive(true);
  } else if (objEfxBurned && objEfxBurned->ActiveSelf()) {
    objEfxBurned->SetActive(false);
  }
  // WhenDie guards itself, so a death already handled by the health callback is not repeated.
  if (dataEnemy->GetHeart() < 1) WhenDie();
}

}  // namespace game
