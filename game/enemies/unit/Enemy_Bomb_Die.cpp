/*
 * Hurts the neighbours of an enemy as it leaves play, then hands over to the base death. Targets
 * are gathered first and hurt second. The isDie flag is raised before both, so two such enemies in
 * range of each other do not set one another off endlessly.
 */
#include "game/enemies/unit/Enemy_Bomb_Die.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "game/battle/interfaces/IHeart.h"
#include "game/enemies/unit/Enemy_Data_InObj.h"

namespace game {

void Enemy_Bomb_Die::Awake() {
  if (!dataEnemy) dataEnemy = gameObject->GetComponent<Enemy_Data_InObj>();
  if (!colliThis) colliThis = gameObject->GetComponent<engine::Collider2D>();
}

void Enemy_Bomb_Die::Die(TypeEnemyDie typeDie, int score) {
  if (isDie) return;
  isDie = true;
  if (!dataEnemy) dataEnemy = gameObject->GetComponent<Enemy_Data_InObj>();
  // Without a state component the blast still runs, but with 0 damage.
  const float damage = dataEnemy ? dataEnemy->GetDamage() : 0;
  const engine::Vector3 pos = transform->Position();
  // Handles, as a hurt unit may die and switch off while the others are hit.
  std::vector<engine::Handle<engine::GameObject>> hit;
  for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll({pos.x, pos.y}, kRadiusBomb)) {
    if (c == colliThis.Get()) continue;
    hit.emplace_back(c->gameObject);
  }
  for (const auto& h : hit) {
    engine::GameObject* obj = h.Get();
    if (!obj) continue;
    if (IHeart* heart = obj->GetComponent<IHeart>()) heart->AddHeart(TypeTerrain(true, true, false), -damage);
  }
  // Comes last because the base death takes this object off the live list and switches it off.
  Enemy_Die_Parent::Die(typeDie, score);
}

}  // namespace game
