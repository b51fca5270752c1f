/*
 * Fires a burst gun that from its special level on also holds a laser. The parent's burst clock
 * calls WhenCannonGun for each shot and WhenCannonNormal when a burst or the firing ends. At the
 * special level a shot also starts the laser routine in a second component, which then works frame
 * by frame until the idle hook stops it or its target goes away.
 */
#include "game/towers/attacks/Cannon_MachineGun_Attack.h"

#include "game/foundation/geometry/Static_Function.h"
#include "game/presentation/effects/pool/Sub_Efx.h"
#include "game/towers/attacks/CannonLineOfFire.h"
#include "game/towers/unit/Cannon_Data_InObj.h"

namespace game::Cannon {

using engine::GameObject;

void Cannon_MachineGun_AttackTypeLaze::AttackTypeLaze(GameObject* target, float xDamage) {
  OnOffBullet(true);
  // Shots call this again and again, but one routine runs per hold, with the target and factor of
  // the first call. The flag stays set even if the routine has ended by itself, so StopAttack must
  // run before another can start.
  if (isHoldCorAttack) return;
  Sub_Sound::PlaySoundLoopStatic(arr_AudioClipGunLoop);
  corAttack = StartRoutine(AttackTypeLazeLoop(engine::Handle<GameObject>(target), xDamage));
  isHoldCorAttack = true;
}

engine::Routine Cannon_MachineGun_AttackTypeLaze::AttackTypeLazeLoop(engine::Handle<GameObject> target, float xDamage) {
  while (true) {
    GameObject* obj = target.Get();
    // A switched-off target counts as gone, since a pooled object may be inactive without being
    // destroyed.
    if (!obj || !obj->ActiveInHierarchy()) co_return;
    if (CannonLineOfFire::IsFly(obj)) {
      MinusHeartTarget(obj, xDamage);
    } else {
      engine::RaycastHit2D wall = CannonLineOfFire::WallBetween(transform->Position(), obj->transform->Position());
      if (wall) {
        if (GameObject* beam = bullet.objBullet.Get()) {
          Static_Function::ScaleObjFlowTarget(beam->transform, bullet.highBullet,
                                              engine::Vector3(wall.point.x, wall.point.y, 0.0f));
        }
        CannonLineOfFire::OnWall(wall);
      } else {
        MinusHeartTarget(obj, xDamage);
      }
    }
    co_await engine::NextFrame{};
  }
}

void Cannon_MachineGun_AttackTypeLaze::MinusHeartTarget(GameObject* target, float xDamage) {
  MinusHeartTargetTypeLaze(xDamage);
  GameObject* beam = bullet.objBullet.Get();
  // The hit above may have killed the target, so its life is tested after it. The beam then keeps
  // its last length.
  if (!beam || !target || !target->IsAlive()) return;
  Static_Function::ScaleObjFlowTarget(beam->transform, bullet.highBullet, CannonLineOfFire::AimPoint(target, beam));
}

void Cannon_MachineGun_AttackTypeLaze::StopAttack() {
  OnOffBullet(false);
  // StopAttack may be called with nothing held, as Appear does; the flag then skips the routine's
  // stop and the other steps simply run again.
  if (isHoldCorAttack) StopRoutine(corAttack);
  corAttack = engine::RoutineHandle();
  isHoldCorAttack = false;
  Sub_Sound::StopSoundLoopStatic(arr_AudioClipGunLoop);
}

void Cannon_MachineGun_Attack::Appear() {
  Cannon_AttackTypeMachineGun_Parent::Appear();
  // A pooled tower may come back from a special level with its laser still held.
  if (Cannon_MachineGun_AttackTypeLaze* laze = attackTypeLazeScript.Get()) laze->StopAttack();
}

void Cannon_MachineGun_Attack::WhenCannonGun(GameObject* objTarget) {
  if (!dataCannon || !objTarget) return;
  const int level = dataCannon->GetLevelCannon();
  const bool special = level >= levelAttackGunSpecial();
  // From the special level on, a flying target gets the laser alone and other targets get both gun
  // and laser. Below that level the gun fires at either.
  if (!special || !CannonLineOfFire::IsFly(objTarget)) {
    engine::RaycastHit2D wall = CannonLineOfFire::WallBetween(transform->Position(), objTarget->transform->Position());
    Sub_Sound::PlaySoundSingleStatic(arr_ClipNormal);
    OnOffAnimationAttack(true);
    const InformationEfxToCall* efx = infoEfxBulletMachineGunToCall.Get();
    if (wall) {
      if (efx) Sub_Efx::CallEfx(*efx, engine::Vector3(wall.point.x, wall.point.y, 0.0f));
      CannonLineOfFire::OnWall(wall);
    } else {
      GameObject* current = dataCannon->GetObjTarget().Get();
      // TakeDamage is called directly, so typeAttack has no effect on the gun's shots.
      TakeDamage(current, 1.0f);
      if (efx && current) Sub_Efx::CallEfx(*efx, CannonLineOfFire::AimPoint(current, gameObject));
    }
  }
  if (special) {
    if (Cannon_MachineGun_AttackTypeLaze* laze = attackTypeLazeScript.Get())
      laze->AttackTypeLaze(objTarget, XDamageFly);
  }
}

void Cannon_MachineGun_Attack::WhenCannonNormal() {
  OnOffAnimationAttack(false);
  // Firing can stop in mid-burst. Clearing the shot index makes the next burst start from shot 0
  // instead of finishing the old one.
  ResetMachineGun();
  if (dataCannon && dataCannon->GetLevelCannon() >= levelAttackGunSpecial()) {
    // As the end of each burst comes through here too, the laser goes out during the reload and is
    // started again by the next burst's first shot.
    if (Cannon_MachineGun_AttackTypeLaze* laze = attackTypeLazeScript.Get()) laze->StopAttack();
  }
}

}  // namespace game::Cannon
