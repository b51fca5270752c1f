/*
 * Brings a boss into play after a delay and then has it release bullets in an endless routine.
 * Start schedules Appear, which enables the animator and calls Attack; the routine then calls
 * ReleaseOne for each shot. Attack and StopAttack reach the routine through the same name, so both
 * must keep using kRoutineName.
 */
#include "game/enemies/bosses/Enemy_Boss54.h"

#include "engine/animation/AnimationEvents.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/math/Quaternion.h"
#include "game/enemies/bosses/Bullet_Boss54_CheckTarget.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/presentation/effects/shake/VibrateCamera.h"

namespace game::EnemyBoss54 {

void Enemy_Boss54_Attack::Attack() { StartRoutine(kRoutineName, Release()); }

void Enemy_Boss54_Attack::StopAttack() { StopRoutine(kRoutineName); }

engine::GameObject* Enemy_Boss54_Attack::ReleaseOne() {
  // Tested before the random pick, which needs at least one launch point to draw from.
  if (lisPosAppearBullet.empty() || !engine::Engine::HasTemplate(objBulletPrefab)) {
    engine::Log::Warning("Boss 54: no launch point or bullet template, nothing released");
    return nullptr;
  }
  const engine::Handle<engine::Transform>& point = engine::Random::Pick(lisPosAppearBullet);
  // A launch point that no longer exists falls back to the boss's own position, so the shot still
  // happens.
  const engine::Vector3 at = point ? point->Position() : transform->Position();
  engine::GameObject* bullet = engine::Engine::Instantiate(objBulletPrefab, at, engine::Quaternion::Identity());
  if (!bullet) return nullptr;
  if (Bullet_Boss54_CheckTarget* seek = bullet->GetComponent<Bullet_Boss54_CheckTarget>()) seek->Shot();
  if (!soundAttack.empty()) Sub_Sound::PlaySoundSingleStatic(engine::Random::Pick(soundAttack), true);
  return bullet;
}

engine::Routine Enemy_Boss54_Attack::Release() {
  // Counted from Attack, not from Start: with the 5 s before Appear, the first bullet comes about
  // 15 s into the battle.
  co_await engine::WaitForSeconds(10);
  co_await engine::NextFrame();
  for (;;) {
    ReleaseOne();
    // The upper bound is left out for whole numbers, so the draw gives 4 to 9.
    co_await engine::WaitForSeconds(static_cast<float>(engine::Random::Range(4, 10)));
    co_await engine::NextFrame();
  }
}

void Enemy_Boss54Controller::Awake() {
  engine::AnimationEvents::Register<Enemy_Boss54Controller>("Shake", &Enemy_Boss54Controller::Shake);
  // Links already set are kept; only empty ones are looked up on this object.
  if (!bossOff) bossOff = gameObject->GetComponent<Enemy_Boss54_Off>();
  if (!enemyBossMove) enemyBossMove = gameObject->GetComponent<Enemy_Boss54_Move>();
  if (!attack) attack = gameObject->GetComponent<Enemy_Boss54_Attack>();
}

void Enemy_Boss54Controller::Start() {
  if (engine::Engine::ActiveSceneName() == "ChooseMap") {
    gameObject->SetActive(false);
    return;
  }
  Invoke("Appear", 5, [this] { Appear(); });
}

void Enemy_Boss54Controller::Appear() {
  if (Enemy_Boss54_Off* off = bossOff.Get()) {
    if (engine::Animator* ani = off->ani.Get()) ani->SetEnabled(true);
  }
  if (Enemy_Boss54_Attack* a = attack.Get()) a->Attack();
}

void Enemy_Boss54Controller::Shake() { VibrateCamera::ActionVibrateStatic(80); }

}  // namespace game::EnemyBoss54
