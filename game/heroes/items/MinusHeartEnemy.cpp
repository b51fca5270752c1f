/*
 * Shows a damage zone at a point for a set time and answers damage questions from the item's data,
 * with fallback values when there is none. StartMinusHeart takes the zone off its parent and
 * OffThis puts it back.
 */
#include "game/heroes/items/MinusHeartEnemy.h"

#include "engine/core/GameObject.h"

namespace game {

float MinusHeartEnemy::GetDamage(engine::GameObject*) {
  const Item_Data_InObj* data = dataItemScript.Get();
  return data ? data->GetDamage() : 0.0f;
}

TypeDamageAttack MinusHeartEnemy::GetTypeDamageAttack() {
  const Item_Data_InObj* data = dataItemScript.Get();
  return data ? data->GetTypeDamageAttack() : TypeDamageAttack::pk_Heart;
}

TypeTerrain MinusHeartEnemy::GetTypeTerrain() {
  const Item_Data_InObj* data = dataItemScript.Get();
  return data ? data->GetTypeTerrain() : TypeTerrain{};
}

void MinusHeartEnemy::StartMinusHeart(engine::Vector3 pos) {
  // A restart while the zone is already detached finds no parent here, so the one remembered
  // earlier is kept.
  if (engine::Transform* parent = transform->Parent()) traParent = parent;
  transform->SetPosition(pos);
  gameObject->SetActive(true);
  transform->SetParent(nullptr, true);
  // Dropping the pending timer gives a restarted zone its full timeAppear.
  CancelInvoke("OffThis");
  Invoke("OffThis", timeAppear, [this] { OffThis(); });
}

void MinusHeartEnemy::OffThis() {
  CancelInvoke("OffThis");
  if (engine::Transform* parent = traParent.Get()) {
    transform->SetParent(parent, false);
    transform->SetLocalPosition({0.0f, 0.0f, 0.0f});
  }
  gameObject->SetActive(false);
}

}  // namespace game
