/*
 * Keeps a body's collider off until enough parts have been reported dead. Appear resets the count,
 * and the collider's own enabled state is the only record of whether the body can be hit.
 */
#include "game/enemies/bosses/Enemy_BossLazerRoket_CheckBox.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace game::Enemy {

void Enemy_BossLazerRoket_CheckBox::Awake() {
  if (!boxThis) boxThis = gameObject->GetComponent<engine::BoxCollider2D>();
  lisTraDie.clear();
}

void Enemy_BossLazerRoket_CheckBox::Appear() {
  if (engine::BoxCollider2D* box = boxThis.Get()) box->SetEnabled(false);
  lisTraDie.clear();
}

void Enemy_BossLazerRoket_CheckBox::WhenAccessoriesDie(engine::Transform* traDie) {
  if (!traDie) return;
  const engine::Handle<engine::Transform> part(traDie);
  // Reports of parts A, A and B give sizes 1, 1 and 2, so the collider goes on at B.
  if (std::find(lisTraDie.begin(), lisTraDie.end(), part) == lisTraDie.end()) lisTraDie.push_back(part);
  if (lisTraDie.size() > 1) {
    if (engine::BoxCollider2D* box = boxThis.Get()) box->SetEnabled(true);
  }
}

bool Enemy_BossLazerRoket_CheckBox::IsBodyHittable() const {
  const engine::BoxCollider2D* box = boxThis.Get();
  return box && box->Enabled();
}

}  // namespace game::Enemy
