/*
 * Runs the hero's find, turn and fire cycle once per frame. objToRotate is the enemy being turned
 * to, while objToAttack is what gets hit, either that enemy or a wall in front of it. The latter
 * is shared through the hero's data component, and losing either copy starts a new search.
 */
#include "game/heroes/attack/HeroRotateToTarget.h"

#include "engine/physics/Physics2D.h"
#include "game/battle/EndGame.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/heroes/attack/HeroAttackParent.h"
#include "game/heroes/attack/HeroFindTarget.h"
#include "game/heroes/battle/DataHeroInObj.h"
#include "game/heroes/movement/HeroMove.h"
#include "game/towers/targeting/TowerLayerMask.h"

namespace game {

void HeroRotateToTarget::Start() {
  if (!dataHero) dataHero = DataHeroInObj::instan;
  if (!findTargetToGunScript) findTargetToGunScript = gameObject->GetComponent<HeroFindTarget>();
  if (!heroMoveScript) heroMoveScript = gameObject->GetComponent<HeroMove>();
  if (!objRotate) objRotate = gameObject;
}

engine::GameObject* HeroRotateToTarget::WallOr(engine::GameObject* target) const {
  if (!target) return nullptr;
  // The line is cast against the enemy wall layer only, so other enemies standing in between do
  // not take the shot.
  const engine::RaycastHit2D hit =
      engine::Physics2D::Linecast(engine::Vector2(transform->Position()),
                                  engine::Vector2(target->transform->Position()), TowerLayerMask(TypeLayer::WallEnemy));
  return hit ? hit.collider->gameObject : target;
}

void HeroRotateToTarget::StopAttack() {
  if (HeroAttackParent* attack = attackSript.Get()) attack->StopAttack();
}

void HeroRotateToTarget::Update() {
  DataHeroInObj* data = dataHero.Get();
  HeroFindTarget* finder = findTargetToGunScript.Get();
  if (EndGame::isEndGame || !data || !data->isAction || !finder) return;
  HeroMove* move = heroMoveScript.Get();
  // A frame spent searching ends here, so turning starts on the next frame at the earliest. If
  // nothing is found the handles stay empty and the search repeats.
  if (!data->objTargetToAttack || !objToAttack) {
    engine::GameObject* found = finder->FindTarget();
    objToRotate = found;
    objToAttack = WallOr(found);
    if (move) move->StartAppearIdle();
    data->objTargetToAttack = objToAttack;
    return;
  }
  if (move) move->StopAppearIdle();
  objToAttack = data->objTargetToAttack;
  const bool aimed = SmootRotation(objRotate.Get(), objToRotate, speedRotate, false);
  HeroAttackParent* attack = attackSript.Get();
  if (!aimed) {
    if (attack) attack->StopAttack();
    return;
  }
  // Life and range are checked against the enemy itself, not the wall, so a wall within reach does
  // not keep a distant enemy targeted. Clearing objToAttack is enough to trigger the search on the
  // next frame.
  if (!Static_Function::IsObjLife(objToRotate) ||
      !Static_Function::IsObjInRanger(objToRotate, engine::Handle<engine::GameObject>(gameObject),
                                      finder->rangerToFindTarget)) {
    if (attack) attack->StopAttack();
    objToAttack.Reset();
    objToRotate.Reset();
    return;
  }
  // Worked out again on each firing frame: a wall that comes between takes the fire, and once it
  // no longer blocks the line the enemy does.
  objToAttack = WallOr(objToRotate.Get());
  data->objTargetToAttack = objToAttack;
  if (attack) {
    attack->SetTarget(objToAttack.Get());
    attack->Attack();
  }
}

}  // namespace game
