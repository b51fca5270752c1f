/*
 * Runs a dropped turret: each frame it follows its holder, searches for or turns to a target, and
 * fires once aimed. objToRotate is the enemy it turns to, while objToAttack is what the shots hit,
 * which is a wall when one stands between them. An empty objToAttack starts a new search.
 * SetPosThis is called at placing to free the shadow and create the holder.
 */
#include "game/heroes/attack/BulletHeroRotate.h"

#include "engine/physics/Physics2D.h"
#include "game/battle/EndGame.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/heroes/attack/HeroAttackParent.h"
#include "game/heroes/attack/HeroFindTarget.h"
#include "game/towers/targeting/TowerLayerMask.h"

namespace game {

void BulletHeroRotate::Start() {
  if (!findTargetToGunScript) findTargetToGunScript = gameObject->GetComponent<HeroFindTarget>();
  if (!objRotate) objRotate = gameObject;
}

void BulletHeroRotate::SetPosThis(engine::GameObject* parent, engine::Vector3 point) {
  if (engine::Transform* shadow = traShadow.Get()) {
    // The offset is taken before the shadow is detached. Update adds it to the turret's position,
    // so the shadow follows without turning along.
    shadowOffset_ = shadow->Position() - transform->Position();
    shadow->SetParent(nullptr, true);
  }
  if (!parent) return;
  engine::GameObject* holder = engine::GameObject::Create("ObjToSetPos");
  // As a child of the parent, the holder moves with it, and Update copies its position to the
  // turret.
  holder->transform->SetParent(parent->transform, true);
  holder->transform->SetPosition(point);
  objToSetPos = holder;
}

void BulletHeroRotate::StopAttack() {
  if (HeroAttackParent* attack = attackSript.Get()) attack->StopAttack();
}

void BulletHeroRotate::Update() {
  // Comes before the end-of-game return, so the shadow keeps its place even then.
  if (engine::Transform* shadow = traShadow.Get(); shadow && !shadow->Parent())
    shadow->SetPosition(transform->Position() + shadowOffset_);
  if (EndGame::isEndGame) return;
  if (engine::GameObject* holder = objToSetPos.Get()) transform->SetPosition(holder->transform->Position());
  HeroFindTarget* finder = findTargetToGunScript.Get();
  HeroAttackParent* attack = attackSript.Get();
  if (!finder) return;
  // The frame that finds a target only records it; turning and firing start on the next one.
  if (!objToAttack) {
    engine::GameObject* found = finder->FindTarget();
    objToRotate = found;
    objToAttack = found;
    if (found) {
      const engine::RaycastHit2D wall =
          engine::Physics2D::Linecast(engine::Vector2(transform->Position()),
                                      engine::Vector2(found->transform->Position()), TowerLayerMask(TypeLayer::WallEnemy));
      if (wall) objToAttack = wall.collider->gameObject;
    }
    return;
  }
  const bool aimed = SmootRotation(objRotate.Get(), objToRotate, speedRotate, false);
  if (!aimed) {
    if (attack) attack->StopAttack();
    return;
  }
  // Life and range are checked on the enemy, not on the wall. Clearing both handles makes the next
  // frame search again.
  if (!Static_Function::IsObjLife(objToRotate) ||
      !Static_Function::IsObjInRanger(objToRotate, engine::Handle<engine::GameObject>(gameObject),
                                      finder->rangerToFindTarget)) {
    if (attack) attack->StopAttack();
    objToAttack.Reset();
    objToRotate.Reset();
    return;
  }
  engine::GameObject* target = objToRotate.Get();
  // The line is cast again each frame because the enemy moves: a wall that comes between takes the
  // hits, and the enemy takes them once the line is free.
  const engine::RaycastHit2D wall =
      engine::Physics2D::Linecast(engine::Vector2(transform->Position()), engine::Vector2(target->transform->Position()),
                                  TowerLayerMask(TypeLayer::WallEnemy));
  objToAttack = wall ? wall.collider->gameObject : target;
  if (attack) {
    attack->SetTarget(objToAttack.Get());
    attack->Attack();
  }
}

}  // namespace game
