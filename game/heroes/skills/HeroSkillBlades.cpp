/*
 * Looses a set of blades that fly to a mark and then hunt the enemies round it. AttackSkill looks
 * for enemies once, sends each blade off and gives it the callback that deals the damage. When the
 * curved flight ends, MoveFinish takes a fresh list round the blade's own landing place and runs
 * Hunt over several frames. Every hunt finishes in End, which hides the blade, so the same objects
 * serve the next cast.
 */
#include "game/heroes/skills/HeroSkillBlades.h"

#include "engine/core/Random.h"
#include "engine/physics/Physics2D.h"
#include "game/battle/interfaces/IHeart.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/heroes/Sub_Hero.h"
#include "game/presentation/effects/pool/Sub_Efx.h"
#include "game/towers/targeting/TowerLayerMask.h"

namespace game {

namespace {

// Returns handles, not raw pointers, because Hunt keeps the list across frames in which an enemy
// may be destroyed.
std::vector<engine::Handle<engine::GameObject>> EnemiesNear(engine::Vector3 at, float radius) {
  std::vector<engine::Handle<engine::GameObject>> found;
  for (engine::Collider2D* c :
       engine::Physics2D::OverlapCircleAll(engine::Vector2(at), radius, TowerLayerMask(TypeLayer::Enemy)))
    found.emplace_back(c->gameObject);
  return found;
}

}  // namespace

void GuillotineMove::MoveToPosTarget1(engine::Vector3 point, std::function<void(engine::GameObject*)> callBack) {
  whenTouchTarget = std::move(callBack);
  MoveToPosTarget(point);
}

void GuillotineMove::MoveFinish() {
  std::vector<engine::Handle<engine::GameObject>> enemies = EnemiesNear(transform->Position(), rangerFindEnemy);
  if (enemies.empty()) {
    End();
    return;
  }
  StartRoutine(Hunt(std::move(enemies)));
}

// The list is taken by value so that the routine owns it across its waits. It is fixed at landing:
// enemies that come near later are not hunted.
engine::Routine GuillotineMove::Hunt(std::vector<engine::Handle<engine::GameObject>> enemies) {
  for (const engine::Handle<engine::GameObject>& h : enemies) {
    if (!h.Get()) continue;
    IHeart* heart = h->GetComponent<IHeart>();
    if (heart && heart->GetHeart() > 0.0f) {
      for (int frame = 0; frame < kChaseFramesMax; ++frame) {
        // Looked up again at each step, since the enemy may have gone or been switched off during
        // the wait.
        engine::GameObject* enemy = h.Get();
        if (!enemy || !enemy->ActiveInHierarchy()) break;
        const engine::Vector3 to = enemy->transform->Position();
        const engine::Vector3 at = transform->Position();
        const engine::Vector2 d(to.x - at.x, to.y - at.y);
        const float length = d.Magnitude();
        // One step's length counts as reached, which also keeps the division below away from zero.
        // With 0.05 a blade 0.12 away moves to 0.07, then 0.02, and stops; 600 steps cover at most
        // 30 units.
        if (length <= sMGuillotine) break;
        transform->SetPosition({at.x + d.x / length * sMGuillotine, at.y + d.y / length * sMGuillotine, at.z});
        co_await engine::WaitForSeconds(0.0001f);
      }
    }
    if (engine::GameObject* enemy = h.Get(); enemy && whenTouchTarget) whenTouchTarget(enemy);
    co_await engine::NextFrame();
  }
  End();
}

void GuillotineMove::End() {
  Sub_Efx::CallEfx(TypeEfx::efxExplosionRocket, transform->Position(), 1.0f);
  gameObject->SetActive(false);
}

void HeroSkillThreeAutoRobo::AttackSkill(engine::Vector3 posTarget, TypeSkillHero /*typeSkillHero*/) {
  if (clipAttackSkill) Sub_Sound::PlaySoundSingleStatic(clipAttackSkill, true);
  const std::vector<engine::Handle<engine::GameObject>> enemies = EnemiesNear(posTarget, kRangeFind);
  for (const engine::Handle<GuillotineMove>& h : lisRoboMoveScript) {
    GuillotineMove* blade = h.Get();
    if (!blade) continue;
    blade->transform->SetEulerAngles({0.0f, 0.0f, engine::Random::Range(0.0f, 360.0f)});
    const engine::Vector3 from = transform->Position();
    // Detached from the hero, so the hero's later movement does not drag the blade along.
    blade->transform->SetParent(nullptr, true);
    blade->transform->SetPosition({from.x, from.y, blade->transform->Position().z});
    blade->gameObject->SetActive(true);
    engine::Vector3 target;
    if (!enemies.empty()) {
      // Each blade draws for itself, so several may pick the same enemy.
      const engine::GameObject* enemy = enemies[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(enemies.size())))].Get();
      target = enemy ? enemy->transform->Position() : posTarget;
    } else {
      // The scatter fills a square: with 0.5, a point at x 3 gives marks from 2.5 to 3.5.
      target = {posTarget.x + engine::Random::Range(-rangerRandom, rangerRandom),
                posTarget.y + engine::Random::Range(-rangerRandom, rangerRandom), 0.0f};
    }
    // The hero is looked up at each hit, not captured, because it may be gone by then.
    blade->MoveToPosTarget1({target.x, target.y, 0.0f}, [](engine::GameObject* enemy) {
      if (Sub_Hero* hero = Sub_Hero::instan.Get()) hero->MinusHeartTarget(TypeSkillHero::skill1, enemy);
    });
  }
}

}  // namespace game
