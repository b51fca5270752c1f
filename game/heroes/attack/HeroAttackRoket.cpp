/*
 * Fires one rocket per call from the burst component and shows a blast where it lands. WhenAttack
 * picks a launch point, aims through AimAt and gives the launcher a landing callback; that
 * callback leads to WhenRocketMoveFinish, which places the blast, switches it on and starts
 * OffBlast to end it.
 */
#include "game/heroes/attack/HeroAttackRoket.h"

#include "engine/core/Random.h"
#include "game/battle/interfaces/IGetPos.h"
#include "game/foundation/geometry/GetPosPlugin.h"

namespace game {

void HeroAttackRoket::Start() {
  if (!attackScript) attackScript = gameObject->AddComponent<AttackMachineGunParent>();
  engine::Handle<HeroAttackRoket> self(this);
  attackScript->SetUp(
      timeDelayBullets,
      [self] {
        if (HeroAttackRoket* s = self.Get()) s->WhenAttack();
      },
      [] {}, arrTimeOneBullet);
  // The blast deals damage while active, so it has to stay off until a rocket lands.
  if (engine::GameObject* blast = objMinusHeartEnemy.Get()) blast->SetActive(false);
}

void HeroAttackRoket::Attack() {
  if (AttackMachineGunParent* burst = attackScript.Get()) burst->Attack();
}

void HeroAttackRoket::StopAttack() {
  if (AttackMachineGunParent* burst = attackScript.Get()) burst->StopAttack();
}

engine::Vector3 HeroAttackRoket::AimAt(engine::GameObject* target, engine::GameObject* asker) {
  if (!target) return {};
  const engine::Vector3 position = target->transform->Position();
  engine::Vector3 aim = position;
  // The aim lies on the line from the target's current point to its next path point, with 0.1 as
  // the step. That math is 2D, so the z is put back from the target's own position.
  if (IGetPos* pos = target->GetComponent<IGetPos>()) {
    const engine::Vector3 now = pos->GetPos(TypeGetPos::posCurrent, asker);
    const engine::Vector3 next = pos->GetPos(TypeGetPos::posMoveNext, asker);
    const engine::Vector2 out = GetPosPlugin::GetPosOutAB(engine::Vector2(now), engine::Vector2(next), 0.1f);
    aim = {out.x, out.y, position.z};
  }
  // A target standing still gives the origin: aim at the target itself.
  if (engine::Vector2(aim).Magnitude() < 0.1f) aim = position;
  return aim;
}

void HeroAttackRoket::WhenAttack() {
  engine::GameObject* target = objTarget.Get();
  AttackTypeRocketHero* launcher = attackRocketScript.Get();
  if (!target || !launcher) return;
  Sub_Sound::PlaySoundSingleStatic(arrClipGun);
  std::vector<engine::Handle<engine::Transform>> from;
  // With both launch points set, one is drawn at random for this rocket. With only the first set,
  // that one is used; otherwise the list stays empty and the launcher is called without launch
  // points.
  if (posAppearRocket1 && posAppearRocket2) {
    from.push_back(engine::Random::Range(0, 2) == 0 ? posAppearRocket1 : posAppearRocket2);
  } else if (posAppearRocket1) {
    from.push_back(posAppearRocket1);
  }
  engine::Handle<HeroAttackRoket> self(this);
  // The rocket may land after this component is destroyed; the handle turns that landing into a
  // no-op.
  const auto landed = [self](engine::Vector3 p) {
    if (HeroAttackRoket* s = self.Get()) s->WhenRocketMoveFinish(p);
  };
  if (from.empty()) {
    launcher->AttackRocket(AimAt(target, gameObject), 1, landed, TypePosTarget::exactly, false);
  } else {
    launcher->AttackRocket(AimAt(target, gameObject), 1, landed, TypePosTarget::exactly, false, from);
  }
  if (engine::GameObject* muzzle = objGunAnimation.Get()) muzzle->SetActive(true);
}

void HeroAttackRoket::WhenRocketMoveFinish(engine::Vector3 point) {
  Sub_Sound::PlaySoundSingleStatic(arrClipRocketExplose);
  engine::GameObject* blast = objMinusHeartEnemy.Get();
  if (!blast) return;
  // Only x and y follow the landing point; the blast keeps its own z.
  blast->transform->SetPosition({point.x, point.y, blast->transform->Position().z});
  blast->SetActive(true);
  // The blast lasts a tenth of the first burst time: 0.5 gives 0.05 seconds, the same as the
  // fallback for an empty list.
  const float seconds = arrTimeOneBullet.empty() ? 0.05f : arrTimeOneBullet[0] / 10.0f;
  StartRoutine(OffBlast(seconds));
}

engine::Routine HeroAttackRoket::OffBlast(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  if (engine::GameObject* blast = objMinusHeartEnemy.Get()) blast->SetActive(false);
}

}  // namespace game
