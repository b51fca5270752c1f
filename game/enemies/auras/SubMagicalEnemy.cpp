/*
 * Answers for the Sub_Enemy found among the shield's parents, while hits stop here and only tint
 * the sprite. Each forwarded call goes through Owner and has its own answer for the case that no
 * owner is found.
 */
#include "game/enemies/auras/SubMagicalEnemy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"
#include "game/enemies/unit/Sub_Enemy.h"
#include "game/foundation/geometry/Static_Function.h"

namespace game {

void SubMagicalEnemy::Awake() { Owner(); }

// Searches again while the handle is empty, so a shield attached after Awake can still find its
// owner.
Sub_Enemy* SubMagicalEnemy::Owner() {
  if (!subEnemyScript) subEnemyScript = gameObject->GetComponentInParent<Sub_Enemy>();
  return subEnemyScript.Get();
}

void SubMagicalEnemy::AddHeart(TypeTerrain, float) {
  if (engine::SpriteRenderer* s = sr.Get()) s->SetColor(colorAttacked);
  // Dropping the pending reset makes the tint last 0.5 s from the latest hit, not from the first.
  CancelInvoke("ColorReturnDefault");
  Invoke("ColorReturnDefault", kTintSeconds, [this] { ColorReturnDefault(); });
}

void SubMagicalEnemy::ColorReturnDefault() {
  if (engine::SpriteRenderer* s = sr.Get()) s->SetColor(engine::Color::White());
}

float SubMagicalEnemy::GetHeart() {
  Sub_Enemy* owner = Owner();
  return owner ? owner->GetHeart() : 0;
}

void SubMagicalEnemy::AppearEnemy(int indexPosInLisToMove, std::shared_ptr<IntityPath> intityPathToMove,
                                  bool isAppearFromFly) {
  if (Sub_Enemy* owner = Owner()) owner->AppearEnemy(indexPosInLisToMove, std::move(intityPathToMove), isAppearFromFly);
}

TypeTerrain SubMagicalEnemy::GetTypeTerrain() {
  Sub_Enemy* owner = Owner();
  return owner ? owner->GetTypeTerrain() : TypeTerrain();
}

bool SubMagicalEnemy::GetIsInTunnel() {
  Sub_Enemy* owner = Owner();
  // Without an owner the shield reports being in a tunnel.
  return !owner || owner->GetIsInTunnel();
}

bool SubMagicalEnemy::IsCanAttacked() {
  Sub_Enemy* owner = Owner();
  return owner && owner->IsCanAttacked();
}

void SubMagicalEnemy::SetIsCanAttacked(bool _is) {
  if (Sub_Enemy* owner = Owner()) owner->SetIsCanAttacked(_is);
}

engine::Vector3 SubMagicalEnemy::GetPos(TypeGetPos typePos, engine::GameObject* objGetPos) {
  Sub_Enemy* owner = Owner();
  if (!owner) return transform->Position();
  if (objGetPos) {
    // The line runs from the asking object to the owner and meets only the WallEnemy layer. With
    // no asking object or no wall on the line, the owner's own answer is used.
    const engine::RaycastHit2D hit = engine::Physics2D::Linecast(
        engine::Vector2(objGetPos->transform->Position()), engine::Vector2(owner->transform->Position()),
        engine::LayerMask{Static_Function::GetMask(TypeLayer::WallEnemy)});
    if (hit) return {hit.point.x, hit.point.y, 0};
  }
  return owner->GetPos(typePos, objGetPos);
}

int SubMagicalEnemy::GetDistanWithExit() {
  Sub_Enemy* owner = Owner();
  // A large fixed distance for a missing owner, since 0 would read as standing at the exit.
  return owner ? owner->GetDistanWithExit() : 50000;
}

int SubMagicalEnemy::GetIndexCurrent() {
  Sub_Enemy* owner = Owner();
  return owner ? owner->GetIndexCurrent() : 0;
}

}  // namespace game
